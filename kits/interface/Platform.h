// What the kits ask of the Qt side. Qt-free, so the kits' own sources need no Qt header.
//
// The one rule that keeps the kit free of deadlocks: the GUI thread may wait for a window's lock,
// but a window's thread never waits for the GUI thread. So nothing here that a window's thread
// may call blocks on the GUI thread: PostToGuiThread() queues and returns, and the drawing calls
// only draw while the GUI thread itself is painting.
#ifndef KIT_PLATFORM_H
#define KIT_PLATFORM_H

#include <GraphicsDefs.h>
#include <Point.h>
#include <Rect.h>

#include <functional>
#include <string>

class BBitmap;

namespace kit {

class AppCore;
class WindowCore;
struct FontMetrics;
struct ViewCore;

namespace platform {

// The application's session with the display, opened by BApplication's constructor (which
// does not return when the process has no display or is a second instance of a single-launch
// program) and closed by its destructor. Main thread only.
void OpenSession(AppCore& app);
void CloseSession();
void RunEventLoop();
// Ends RunEventLoop(); from any thread.
void ExitEventLoop();

// Queues work for the GUI thread and returns at once; from any thread.
void PostToGuiThread(std::function<void()> work);

// Brings a window's mirror up to its core, creating it or tearing it down as needed. GUI thread.
void SyncMirror(WindowCore& window);
// Lets the input events that wait for the window to come to rest meet it, if it is at rest now.
// GUI thread.
void ReplayHeldInput(WindowCore& window);

// Puts text on the display's clipboard, through the GUI thread; from any thread.
void WriteClipboardText(std::string text);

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

#endif  // KIT_PLATFORM_H
