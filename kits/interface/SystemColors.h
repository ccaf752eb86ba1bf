// SPDX-License-Identifier: MIT
// The one palette of the kit: a colour for each color_which, which ui_color() gives and the Qt side
// shows every control in. The session sets it from the desktop's palette before any window exists;
// after that it is only read, from any thread.
#ifndef KIT_SYSTEM_COLORS_H
#define KIT_SYSTEM_COLORS_H

#include <InterfaceDefs.h>

#include <array>

namespace kit {

constexpr std::size_t kSystemColorCount = B_DISABLED_TEXT_COLOR + 1;
using SystemColors = std::array<rgb_color, kSystemColorCount>;

rgb_color SystemColor(color_which which);
void SetSystemColors(const SystemColors& colors);

// WCAG's contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(rgb_color a, rgb_color b);
// Of the palette's text colours, the one that reads best on background.
rgb_color TextColorOn(rgb_color background);

}  // namespace kit

#endif  // KIT_SYSTEM_COLORS_H
