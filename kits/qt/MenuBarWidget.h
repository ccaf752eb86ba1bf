// SPDX-License-Identifier: MIT
// The mirror of a menu bar: a QMenuBar whose menus are rebuilt when the bar's make-up changes and
// whose actions are brought up to their items' state on every sync. A chosen item and an item's
// shortcut both reach the kit through the action's trigger, with the window locked; a shortcut
// waits for the window's rest like any other key.
#ifndef KIT_MENU_BAR_WIDGET_H
#define KIT_MENU_BAR_WIDGET_H

#include <QMenuBar>

#include <memory>
#include <vector>

#include "InputGate.h"
#include "MenuCore.h"
#include "ViewWidgets.h"

namespace kit {

class MenuBarWidget : public QMenuBar, public ViewPeer {
public:
	MenuBarWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }
	void WatchInputWith(InputGate& gate) override;

protected:
	void SyncOwnState() override;

private:
	struct Mirrored {
		QAction* action;
		std::shared_ptr<MenuItemCore> item;
	};

	void Rebuild();
	void AddItems(QMenu& menu, const MenuCore& core);
	void Chosen(const MenuItemCore& item);

	std::vector<Mirrored> fActions;
	uint64 fLayoutShown = UINT64_MAX;
	InputGate* fGate = nullptr;
};

}  // namespace kit

#endif  // KIT_MENU_BAR_WIDGET_H
