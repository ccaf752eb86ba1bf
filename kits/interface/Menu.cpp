// SPDX-License-Identifier: MIT
#include "Menu.h"

#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>

#include <algorithm>
#include <cstring>

#include "MenuChange.h"

using kit::MenuChange;

// Keeps a menu's items in two parallel lists, fItems for callers and the core's list for the
// mirror, which must match in content and order. Adding and removing update both, along with the
// item's link back to its menu, under a MenuChange on the bar found by climbing the super items.
// The menu frees the items it still holds, while a removed item passes to the caller.
BMenu::BMenu(const char* name) : fCore(std::make_shared<kit::MenuCore>())
{
	fCore->name = name != nullptr ? name : "";
}

BMenu::~BMenu()
{
	// Relies on the item's destructor to take it out of fItems; otherwise the loop would not end.
	while (!fItems.empty())
		delete fItems.back();
}

const char* BMenu::Name() const
{
	return fCore->name.c_str();
}

bool BMenu::AddItem(BMenuItem* item)
{
	return AddItem(item, CountItems());
}

bool BMenu::AddItem(BMenuItem* item, int32 index)
{
	// An item sits in one menu at a time. An index equal to the count is valid and appends.
	if (item == nullptr || item->fMenu != nullptr || index < 0 || index > CountItems())
		return false;
	MenuChange change(MenuBar(), MenuChange::Kind::Layout);
	fItems.insert(fItems.begin() + index, item);
	fCore->items.insert(fCore->items.begin() + index, item->fCore);
	item->fMenu = this;
	return true;
}

bool BMenu::AddItem(BMenu* submenu)
{
	return submenu != nullptr && AddItem(new BMenuItem(submenu));
}

bool BMenu::AddSeparatorItem()
{
	return AddItem(new BSeparatorItem);
}

BMenuItem* BMenu::RemoveItem(int32 index)
{
	BMenuItem* item = ItemAt(index);
	if (item == nullptr)
		return nullptr;
	MenuChange change(MenuBar(), MenuChange::Kind::Layout);
	fItems.erase(fItems.begin() + index);
	fCore->items.erase(fCore->items.begin() + index);
	item->fMenu = nullptr;
	return item;
}

bool BMenu::RemoveItem(BMenuItem* item)
{
	// An unknown item gives index -1, which the other overload turns into null, so the answer is
	// false.
	return RemoveItem(IndexOf(item)) != nullptr;
}

int32 BMenu::CountItems() const
{
	return static_cast<int32>(fItems.size());
}

BMenuItem* BMenu::ItemAt(int32 index) const
{
	if (index < 0 || index >= CountItems())
		return nullptr;
	return fItems[static_cast<std::size_t>(index)];
}

int32 BMenu::IndexOf(BMenuItem* item) const
{
	const auto found = std::find(fItems.begin(), fItems.end(), item);
	return found != fItems.end() ? static_cast<int32>(found - fItems.begin()) : -1;
}

BMenuItem* BMenu::FindItem(const char* label) const
{
	for (BMenuItem* item : fItems) {
		// The search goes depth first: an item, then its submenu, then the next item. A null label
		// matches nothing.
		if (label != nullptr && std::strcmp(item->Label(), label) == 0)
			return item;
		if (BMenuItem* found = item->Submenu() ? item->Submenu()->FindItem(label) : nullptr)
			return found;
	}
	return nullptr;
}

BMenuItem* BMenu::FindItem(uint32 command) const
{
	for (BMenuItem* item : fItems) {
		if (item->Message() != nullptr && item->Message()->what == command)
			return item;
		if (BMenuItem* found = item->Submenu() ? item->Submenu()->FindItem(command) : nullptr)
			return found;
	}
	return nullptr;
}

BMenuItem* BMenu::Superitem() const
{
	return fSuperitem;
}

BMenuBar* BMenu::MenuBar() const
{
	if (fBar != nullptr)
		return fBar;
	// Each step goes up one menu until one hangs from a bar; a menu that leads to none gives null.
	BMenu* above = fSuperitem != nullptr ? fSuperitem->Menu() : nullptr;
	return above != nullptr ? above->MenuBar() : nullptr;
}
