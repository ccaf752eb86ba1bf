// SPDX-License-Identifier: MIT
// A menu bar: a view along the top of a window that shows its menus by name. Its height is the
// platform's menu bar's, whatever the frame says; it follows the window's width.
#ifndef MENU_BAR_H
#define MENU_BAR_H

#include <View.h>

#include <vector>

class BMenu;

enum menu_layout {
	B_ITEMS_IN_ROW,
};

class BMenuBar : public BView {
public:
	BMenuBar(BRect frame, const char* name,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_RIGHT | B_FOLLOW_TOP,
		menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
	~BMenuBar() override;

	// The bar owns its menus.
	bool AddItem(BMenu* menu);
	int32 CountItems() const;
	BMenu* SubmenuAt(int32 index) const;

private:
	std::vector<BMenu*> fMenus;
};

#endif  // MENU_BAR_H
