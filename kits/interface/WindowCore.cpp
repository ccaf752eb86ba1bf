// SPDX-License-Identifier: MIT
#include "WindowCore.h"

#include "AppPlatform.h"
#include "InterfacePlatform.h"

namespace kit {

// Holds a window's shared state and hands work on it to the GUI thread. The posted closures hold
// the core weakly, so one that runs after the core is gone does nothing.
WindowCore::WindowCore(BRect frame, const char* title, window_type type, uint32 flags) :
	frame(frame),
	title(title != nullptr ? title : ""),
	type(type),
	flags(flags)
{
}

void WindowCore::RequestSync()
{
	// Only the request that turns the flag from false to true posts.
	if (syncQueued.exchange(true))
		return;
	platform::PostToGuiThread([weak = weak_from_this()] {
		if (std::shared_ptr<WindowCore> core = weak.lock())
			platform::SyncMirror(*core);
	});
}

void WindowCore::ReplayHeldInputLater()
{
	if (!inputHeld)
		return;
	platform::PostToGuiThread([weak = weak_from_this()] {
		if (std::shared_ptr<WindowCore> core = weak.lock())
			platform::ReplayHeldInput(*core);
	});
}

}  // namespace kit
