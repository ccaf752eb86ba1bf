// SPDX-License-Identifier: MIT
#include "MenuBar.h"

#include <Menu.h>

#include "FontMetrics.h"
#include "MenuChange.h"
#include "InterfacePlatform.h"

namespace {

// Holds menus in a view that takes the platform's menu bar height when asked to fit. The menus are
// listed both in fMenus, through which the bar frees them, and in the core, which the mirror
// reads; the two lists change together under a MenuChange.
BRect BarHeightFrame(BRect frame)
{
	// A rectangle includes its bottom row, so a height of 20 from top 0 ends at 19.
	frame.bottom = frame.top + static_cast<float>(kit::platform::PlainFont().menuBarHeight - 1);
	return frame;
}

}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout,
	bool resizeToFit) :
	BView(std::make_shared<kit::MenuBarCore>(kit::ViewKind::MenuBar, this,
			  resizeToFit ? BarHeightFrame(frame) : frame, resizingMode, B_WILL_DRAW),
		name)
{
	SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
}

BMenuBar::~BMenuBar()
{
	kit::MenuChange change(this, kit::MenuChange::Kind::Layout);
	// The core lets go of the menus before they are deleted.
	kit::Access::CoreAs<kit::MenuBarCore>(*this).menus.clear();
	for (BMenu* menu : fMenus)
		delete menu;
}

bool BMenuBar::AddItem(BMenu* menu)
{
	// A menu already shown from a bar or an item is refused and stays with its owner.
	if (menu == nullptr || menu->fBar != nullptr || menu->fSuperitem != nullptr)
		return false;
	kit::MenuChange change(this, kit::MenuChange::Kind::Layout);
	fMenus.push_back(menu);
	kit::Access::CoreAs<kit::MenuBarCore>(*this).menus.push_back(menu->fCore);
	menu->fBar = this;
	return true;
}

int32 BMenuBar::CountItems() const
{
	return static_cast<int32>(fMenus.size());
}

BMenu* BMenuBar::SubmenuAt(int32 index) const
{
	if (index < 0 || index >= CountItems())
		return nullptr;
	return fMenus[static_cast<std::size_t>(index)];
}
