// SPDX-License-Identifier: MIT
// A change of a menu's or an item's state: while the menu is shown from a bar in a window, it
// holds the window's lock and then asks the mirror to catch up, as StateChange does for a view.
#ifndef KIT_MENU_CHANGE_H
#define KIT_MENU_CHANGE_H

#include <MenuBar.h>

#include <optional>

#include "MenuCore.h"
#include "StateChange.h"

namespace kit {

class MenuChange {
public:
	enum class Kind { State, Layout };

	MenuChange(BMenuBar* bar, Kind kind)
	{
		if (bar == nullptr)
			return;
		fChange.emplace(*bar);
		if (kind == Kind::Layout)
			Access::CoreAs<MenuBarCore>(*bar).layout++;
	}

private:
	std::optional<StateChange> fChange;
};

}  // namespace kit

#endif  // KIT_MENU_CHANGE_H
