// SPDX-License-Identifier: MIT
// The measures of the kit's plain font and of the platform's controls, taken once on the GUI
// thread when the application starts, then read from any thread.
#ifndef KIT_FONT_METRICS_H
#define KIT_FONT_METRICS_H

#include <array>

namespace kit {

struct FontMetrics {
	float ascent = 0;
	float descent = 0;
	float leading = 0;
	std::array<float, 128> asciiAdvances{};  // the advance of each ASCII character
	float otherAdvance = 0;                  // of any other byte, a fair average
	int fieldHeight = 0;                     // a one-line text field, in pixels
	int buttonHeight = 0;                    // a push button
	int menuBarHeight = 0;                   // a window's menu bar
	int rowHeight = 0;                       // a row of a list

	float StringWidth(const char* text) const;
};

}  // namespace kit

#endif  // KIT_FONT_METRICS_H
