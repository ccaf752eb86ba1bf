// SPDX-License-Identifier: MIT
// The state of a window shared by the window, its loop thread and its mirror on the GUI thread.
// Written and read with the window's lock held.
#ifndef KIT_WINDOW_CORE_H
#define KIT_WINDOW_CORE_H

#include <InterfaceDefs.h>
#include <Window.h>
#include <Rect.h>

#include <Message.h>

#include <string>
#include <vector>

#include "LooperCore.h"

class BWindow;

namespace kit {

class WindowMirror;
struct ViewCore;

struct Shortcut {
	uint32 key;
	uint32 modifiers;
	std::unique_ptr<BMessage> message;
	std::weak_ptr<LooperCore> target;
	std::string label;  // offered in the context menu of the window's text fields when set
	std::function<bool()> available;  // the menu's entry is disabled while this says false
};

class WindowCore : public LooperCore, public std::enable_shared_from_this<WindowCore> {
public:
	WindowCore(BRect frame, const char* title, window_type type, uint32 flags);

	// Asks the GUI thread, without waiting, to bring the mirror up to this state. Requests made
	// before the GUI thread gets to it are served by one update.
	void RequestSync();

	BWindow* window = nullptr;  // null once the window is freed
	BRect frame;                // the content area, in screen coordinates
	std::string title;
	const window_type type;
	const uint32 flags;
	// Shown and hidden without the lock (see BWindow::Show()).
	std::atomic<bool> hidden{true};
	std::vector<Shortcut> shortcuts;
	PasteReader pasteReader;
	ViewCore* focus = nullptr;
	uint64 focusRequests = 0;  // counts MakeFocus() calls: the mirror applies each once

	// Asks the GUI thread, without waiting, to let the input events that wait for the window to
	// come to rest meet it, if any wait: the window's loop asks when it has handled every message
	// posted to it.
	void ReplayHeldInputLater();

	std::atomic<bool> syncQueued{false};
	std::atomic<bool> inputHeld{false};  // input events wait on the GUI thread for a rest
	WindowMirror* mirror = nullptr;      // GUI thread only
};

}  // namespace kit

#endif  // KIT_WINDOW_CORE_H
