// SPDX-License-Identifier: MIT
#include "MenuItem.h"

#include <Menu.h>
#include <MenuBar.h>
#include <Message.h>
#include <Window.h>

#include "MenuChange.h"

using kit::MenuChange;

// Keeps what a menu shows of an item in a core held by a shared pointer, and the message, target
// and menu links in the item itself. Setters of the core's state run through Changing(), which
// keeps a MenuChange alive around the write. Invoke() picks a message, asks Target() where it
// should go and posts it there.
BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers) :
	fCore(std::make_shared<kit::MenuItemCore>()),
	fMessage(message)
{
	fCore->label = label != nullptr ? label : "";
	// Where char is signed, the byte 0xE9 would be -23; the cast makes it 233, and Shortcut()
	// casts it back.
	fCore->shortcut = static_cast<unsigned char>(shortcut);
	fCore->modifiers = modifiers;
	fCore->item = this;
}

BMenuItem::BMenuItem(BMenu* submenu, BMessage* message) :
	BMenuItem(submenu != nullptr ? submenu->Name() : "", message)
{
	fSubmenu = submenu;
	if (submenu != nullptr) {
		// The link runs both ways: the submenu knows the item that opens it, and the item's core
		// shares the submenu's core.
		submenu->fSuperitem = this;
		fCore->submenu = submenu->fCore;
	}
}

BMenuItem::BMenuItem(SeparatorTag) : BMenuItem("", nullptr)
{
	fCore->separator = true;
	fCore->enabled = false;
}

BMenuItem::~BMenuItem()
{
	// Changing() looks up the menu bar before the item leaves its menu, so one hold covers both
	// the removal and the clearing of the core's back pointer.
	Changing([&] {
		if (fMenu != nullptr)
			fMenu->RemoveItem(this);
		fCore->item = nullptr;
	});
	delete fSubmenu;
	delete fMessage;
}

template<class Change>
void BMenuItem::Changing(Change change)
{
	MenuChange hold(fMenu != nullptr ? fMenu->MenuBar() : nullptr, MenuChange::Kind::State);
	change();
}

const char* BMenuItem::Label() const
{
	return fCore->label.c_str();
}

void BMenuItem::SetLabel(const char* label)
{
	Changing([&] { fCore->label = label != nullptr ? label : ""; });
}

void BMenuItem::SetEnabled(bool enabled)
{
	// A separator starts disabled and stays so, whatever is asked.
	Changing([&] { fCore->enabled = enabled && !fCore->separator; });
}

bool BMenuItem::IsEnabled() const
{
	return fCore->enabled;
}

void BMenuItem::SetMarked(bool marked)
{
	Changing([&] { fCore->marked = marked; });
}

bool BMenuItem::IsMarked() const
{
	return fCore->marked;
}

char BMenuItem::Shortcut(uint32* modifiers) const
{
	if (modifiers != nullptr)
		*modifiers = fCore->modifiers;
	return static_cast<char>(fCore->shortcut);
}

void BMenuItem::SetShortcut(char shortcut, uint32 modifiers)
{
	Changing([&] {
		fCore->shortcut = static_cast<unsigned char>(shortcut);
		fCore->modifiers = modifiers;
	});
}

BMessage* BMenuItem::Message() const
{
	return fMessage;
}

void BMenuItem::SetMessage(BMessage* message)
{
	// Setting the message the item already has must not free it. Null drops the old message and
	// leaves the item without one.
	if (message != fMessage) {
		delete fMessage;
		fMessage = message;
	}
}

void BMenuItem::SetTarget(BLooper* target)
{
	fTarget = target;
}

BLooper* BMenuItem::Target() const
{
	// A target set explicitly wins. Otherwise the window of the menu bar is used, so an item
	// outside a menu bar has no target.
	if (fTarget != nullptr)
		return fTarget;
	BMenuBar* bar = fMenu != nullptr ? fMenu->MenuBar() : nullptr;
	return bar != nullptr ? bar->Window() : nullptr;
}

status_t BMenuItem::Invoke(BMessage* message)
{
	BMessage* sent = message != nullptr ? message : fMessage;
	BLooper* target = Target();
	if (sent == nullptr || target == nullptr)
		return B_ERROR;
	return target->PostMessage(sent);
}

BMenu* BMenuItem::Menu() const
{
	return fMenu;
}

BMenu* BMenuItem::Submenu() const
{
	return fSubmenu;
}

BSeparatorItem::BSeparatorItem() : BMenuItem(SeparatorTag{}) {}

BSeparatorItem::~BSeparatorItem() = default;
