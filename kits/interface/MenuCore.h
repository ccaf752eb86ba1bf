// SPDX-License-Identifier: MIT
// The state of a menu bar and its menus that the mirror, a QMenuBar on the GUI thread, reads.
// Once the bar is in a window, it is written and read with the window's lock held.
#ifndef KIT_MENU_CORE_H
#define KIT_MENU_CORE_H

#include <memory>
#include <string>
#include <vector>

#include "ViewCore.h"

class BMenuItem;

namespace kit {

struct MenuCore;

struct MenuItemCore {
	std::string label;
	uint32 shortcut = 0;  // 0: none; otherwise with the command key and `modifiers`
	uint32 modifiers = 0;
	bool enabled = true;
	bool marked = false;
	bool separator = false;
	std::shared_ptr<MenuCore> submenu;
	BMenuItem* item = nullptr;  // null once the item is freed
};

struct MenuCore {
	std::string name;
	std::vector<std::shared_ptr<MenuItemCore>> items;
};

struct MenuBarCore : ViewCore {
	using ViewCore::ViewCore;
	std::vector<std::shared_ptr<MenuCore>> menus;
	// Counts the changes of the menus' make-up (items added or removed); a label, enabled or
	// marked state is brought over without rebuilding the menus.
	uint64 layout = 0;
};

}  // namespace kit

#endif  // KIT_MENU_CORE_H
