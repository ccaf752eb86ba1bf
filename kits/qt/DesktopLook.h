// SPDX-License-Identifier: MIT
// The desktop's colours and font size, as the session adopts them when it opens, before any window
// exists; read from then on.
//
// Colours: the desktop's palette is the application's, whole, and the kit's system colours come
// from it (SystemColors.h), so every control and every ui_color() agree on light and dark
// desktops alike.
//
// Size: the windows' frames are laid out for the program's 10 px font. A desktop font larger than
// that scales the whole window, frames and font by one factor, the way high-DPI scaling does: kit
// coordinates times Scale() are Qt's, which QT_SCALE_FACTOR then scales again.
#ifndef KIT_DESKTOP_LOOK_H
#define KIT_DESKTOP_LOOK_H

#include <QApplication>
#include <QFont>

namespace kit {

// The program's font at the size the frames are laid out for.
QFont BaseFont();
// Takes the desktop's palette and font size; sets the style (Fusion, unless Qt's -style option
// chose one), the palette and the program's font, scaled, as the application's.
void AdoptDesktopLook(QApplication& application);
// The factor from kit coordinates to Qt's: the desktop font's pixel size over 10 px, at least 1.
double Scale();
// The program's font, scaled, as every window shows it.
QFont WindowFont();

}  // namespace kit

#endif  // KIT_DESKTOP_LOOK_H
