// SPDX-License-Identifier: MIT
// What the Application Kit asks of the platform under it (the Qt side). Qt-free, so the kit's own
// sources need no Qt header.
//
// The one rule that keeps the kits free of deadlocks: the GUI thread may wait for a looper's lock,
// but a window's thread never waits for the GUI thread. So nothing here that a window's thread
// may call blocks on the GUI thread: PostToGuiThread() and WriteClipboardText() queue and return.
#ifndef KIT_APP_PLATFORM_H
#define KIT_APP_PLATFORM_H

#include <functional>
#include <string>

namespace kit {

class AppCore;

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

// Puts text on the display's clipboard, through the GUI thread; from any thread.
void WriteClipboardText(std::string text);

}  // namespace platform
}  // namespace kit

#endif  // KIT_APP_PLATFORM_H
