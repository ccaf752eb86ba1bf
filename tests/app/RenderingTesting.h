// SPDX-License-Identifier: MIT
// Rendering the program's windows to judge their pixels: the windows with the fields and
// buttons whose texts are judged, the widest text a field can hold, and the pixels that a change
// of text changes. The suites run on the desktops of tests/app/CMakeLists.txt too: light and dark
// colours, desktop fonts from 8 to 20 pixels.
#ifndef RENDERING_TESTING_H
#define RENDERING_TESTING_H

#include <TextControl.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "AppTesting.h"

namespace app_testing {

struct FieldCase {
	const char* name;
	int index;  // among the fields of that name
	std::string_view alphabet;
};

struct WindowCase {
	const char* name;
	WindowMaker make;
	std::vector<FieldCase> fields;
	std::vector<const char*> buttons;  // by label
};

void PrintTo(const WindowCase& window, std::ostream* out);

// The four converter windows and the launcher, last.
const std::vector<WindowCase>& RenderedWindows();

// The pixels that differ between two renderings of one widget, as the box around them.
QRect ChangedPixels(const QImage& before, const QImage& after);
std::string Describe(const QRect& rect);
QImage Rendered(QWidget* widget);
// A widget's rectangle in the pixels of its rendering, which QT_SCALE_FACTOR scales.
QRect InPixels(const QWidget* widget, const QRect& rect);
// The text `alphabet` lets the field hold that takes the most room: its widest character as
// many times as the field takes characters.
std::string WidestText(BTextControl* field, std::string_view alphabet);
// The factor the desktop font scales the windows by: its pixel size over 10, at least 1, where
// the test runs on a desktop of its own (see TestDesktop.h); 1 on Qt's own.
double DesktopScale();

class RenderingTest : public MadeWindowTest {
protected:
	// Changes kit state the way the window itself would, then lets every cascade run and takes
	// the focus from whatever field has it, so that no caret is drawn.
	void Change(const std::function<void()>& change);
};

}  // namespace app_testing

#endif
