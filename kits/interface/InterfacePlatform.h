// SPDX-License-Identifier: MIT
// What the Interface Kit asks of the platform under it (the Qt side), besides what the
// Application Kit asks (AppPlatform.h). Qt-free, so the kit's own sources need no Qt header.
//
// The kits' one lock rule holds here too: a window's thread never waits for the GUI thread. The
// drawing calls only draw while the GUI thread itself is painting; the rest are GUI thread only.
#ifndef KIT_INTERFACE_PLATFORM_H
#define KIT_INTERFACE_PLATFORM_H

#include <GraphicsDefs.h>
#include <Point.h>
#include <Rect.h>

class BBitmap;

namespace kit {

class WindowCore;
struct FontMetrics;
struct ViewCore;

namespace platform {

// Brings a window's mirror up to its core, creating it or tearing it down as needed. GUI thread.
void SyncMirror(WindowCore& window);
// Lets the input events that wait for the window to come to rest meet it, if it is at rest now.
// GUI thread.
void ReplayHeldInput(WindowCore& window);

// Sounds the display's bell, through the GUI thread; from any thread. BeepCount() tells how many
// it has sounded.
void Beep();
int BeepCount();

// The plain font's measures; valid once the session is open.
const FontMetrics& PlainFont();

// Draw onto the view while the GUI thread paints it, and return false when it does not: the
// caller then asks for a repaint, which calls the view's Draw() again.
bool DrawChar(ViewCore& view, char c, BPoint where, rgb_color color);
bool DrawString(ViewCore& view, const char* text, BPoint where, rgb_color color);
bool DrawBitmap(ViewCore& view, const BBitmap& bitmap, BRect source, BRect destination);
bool DrawButtonFace(ViewCore& view);

}  // namespace platform
}  // namespace kit

#endif  // KIT_INTERFACE_PLATFORM_H
