// SPDX-License-Identifier: MIT
// An item of a menu: a label that sends its message (a copy) to its target, the window unless
// set, when the user chooses it from the menu or presses its shortcut, which is the command key
// with the shortcut's character and `modifiers` (B_SHIFT_KEY) besides. A disabled item does
// neither. The item owns its message; a menu owns its items.
#ifndef MENU_ITEM_H
#define MENU_ITEM_H

#include <SupportDefs.h>

#include <memory>

class BLooper;
class BMenu;
class BMessage;

namespace kit {
struct Access;
struct MenuItemCore;
}  // namespace kit

class BMenuItem {
public:
	BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
	// An item that opens a submenu, which it owns.
	explicit BMenuItem(BMenu* submenu, BMessage* message = nullptr);
	virtual ~BMenuItem();
	BMenuItem(const BMenuItem&) = delete;
	BMenuItem& operator=(const BMenuItem&) = delete;

	const char* Label() const;
	void SetLabel(const char* label);
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	virtual void SetMarked(bool marked);
	bool IsMarked() const;
	char Shortcut(uint32* modifiers = nullptr) const;
	void SetShortcut(char shortcut, uint32 modifiers);

	BMessage* Message() const;
	void SetMessage(BMessage* message);  // owned
	void SetTarget(BLooper* target);
	BLooper* Target() const;
	// Posts a copy of the item's message to its target; B_ERROR without either.
	virtual status_t Invoke(BMessage* message = nullptr);

	BMenu* Menu() const;  // the menu the item is in
	BMenu* Submenu() const;

protected:
	struct SeparatorTag {};
	explicit BMenuItem(SeparatorTag);

private:
	friend class BMenu;
	friend struct kit::Access;

	// The change of the item's state, locked as its menu bar's window requires.
	template<class Change>
	void Changing(Change change);

	std::shared_ptr<kit::MenuItemCore> fCore;
	BMessage* fMessage = nullptr;
	BLooper* fTarget = nullptr;
	BMenu* fMenu = nullptr;
	BMenu* fSubmenu = nullptr;
};

// A line between groups of items.
class BSeparatorItem : public BMenuItem {
public:
	BSeparatorItem();
	~BSeparatorItem() override;
};

#endif  // MENU_ITEM_H
