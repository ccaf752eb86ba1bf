// SPDX-License-Identifier: MIT
// A menu: a list of items, shown from a menu bar (or from an item of another menu) under its
// name. The menu owns its items.
#ifndef MENU_H
#define MENU_H

#include <SupportDefs.h>

#include <memory>
#include <vector>

class BMenuBar;
class BMenuItem;

namespace kit {
struct Access;
struct MenuCore;
}  // namespace kit

class BMenu {
public:
	explicit BMenu(const char* name);
	virtual ~BMenu();
	BMenu(const BMenu&) = delete;
	BMenu& operator=(const BMenu&) = delete;

	const char* Name() const;

	bool AddItem(BMenuItem* item);
	bool AddItem(BMenuItem* item, int32 index);
	// Adds an item that opens the submenu.
	bool AddItem(BMenu* submenu);
	bool AddSeparatorItem();
	// Takes the item out of the menu without freeing it.
	BMenuItem* RemoveItem(int32 index);
	bool RemoveItem(BMenuItem* item);

	int32 CountItems() const;
	BMenuItem* ItemAt(int32 index) const;
	int32 IndexOf(BMenuItem* item) const;
	BMenuItem* FindItem(const char* label) const;
	BMenuItem* FindItem(uint32 command) const;

	BMenuItem* Superitem() const;  // the item this menu opens from, if any
	BMenuBar* MenuBar() const;     // the bar this menu is shown from, directly or not

private:
	friend class BMenuBar;
	friend class BMenuItem;
	friend struct kit::Access;

	std::shared_ptr<kit::MenuCore> fCore;
	std::vector<BMenuItem*> fItems;
	BMenuItem* fSuperitem = nullptr;
	BMenuBar* fBar = nullptr;  // when shown from the bar itself
};

#endif  // MENU_H
