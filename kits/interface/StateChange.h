// SPDX-License-Identifier: MIT
// A change of a view's state: holds the window's lock (if the view is in a window) while the
// state changes, then asks the mirror to catch up.
#ifndef KIT_STATE_CHANGE_H
#define KIT_STATE_CHANGE_H

#include <Window.h>

#include "KitAccess.h"

namespace kit {

class StateChange {
public:
	explicit StateChange(const BView& view) : fWindow(view.Window())
	{
		if (fWindow != nullptr)
			fWindow->Lock();
	}

	~StateChange()
	{
		if (fWindow != nullptr) {
			Access::Core(*fWindow)->RequestSync();
			fWindow->Unlock();
		}
	}

	StateChange(const StateChange&) = delete;
	StateChange& operator=(const StateChange&) = delete;

private:
	BWindow* fWindow;
};

}  // namespace kit

#endif  // KIT_STATE_CHANGE_H
