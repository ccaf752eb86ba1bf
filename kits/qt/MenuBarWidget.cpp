// SPDX-License-Identifier: MIT
#include "MenuBarWidget.h"

#include <InterfaceDefs.h>

#include "Conversions.h"
#include "GuiThread.h"
#include "Input.h"

namespace kit {

// Builds Qt menus from the menu bar's core and keeps each plain item paired with its action in
// fActions. A sync rebuilds the menus if the layout number changed, then copies label, state and
// shortcut to each paired action. The input gate watches existing actions when it is set, and
// AddItems() gives it the later ones.
MenuBarWidget::MenuBarWidget(QWidget* parent, MirrorLink link) :
	QMenuBar(parent),
	ViewPeer(std::move(link))
{
	setNativeMenuBar(false);
}

void MenuBarWidget::WatchInputWith(InputGate& gate)
{
	ViewPeer::WatchInputWith(gate);
	fGate = &gate;
	for (const Mirrored& mirrored : fActions)
		gate.WatchShortcut(*mirrored.action);
}

void MenuBarWidget::SyncOwnState()
{
	const MenuBarCore& core = ViewAs<MenuBarCore>();
	// fLayoutShown starts at UINT64_MAX, so the first sync builds the menus unless the layout has
	// that very number.
	if (fLayoutShown != core.layout) {
		Rebuild();
		fLayoutShown = core.layout;
	}
	for (const Mirrored& mirrored : fActions) {
		const MenuItemCore& item = *mirrored.item;
		QAction& action = *mirrored.action;
		const QString label = ToQString(item.label);
		if (action.text() != label)
			action.setText(label);
		action.setEnabled(item.enabled);
		// Only a marked item shows the mark's box.
		action.setCheckable(item.marked);
		// Qt toggles a checkable action when it is chosen; this puts the item's own mark back.
		action.setChecked(item.marked);
		const QKeySequence keys = item.shortcut != 0
			? ToQKeySequence(item.shortcut, item.modifiers | B_COMMAND_KEY)
			: QKeySequence();
		if (action.shortcut() != keys)
			action.setShortcut(keys);
	}
}

void MenuBarWidget::Rebuild()
{
	clear();
	fActions.clear();
	for (const std::shared_ptr<MenuCore>& menu : ViewAs<MenuBarCore>().menus)
		AddItems(*addMenu(ToQString(menu->name)), *menu);
}

void MenuBarWidget::AddItems(QMenu& menu, const MenuCore& core)
{
	for (const std::shared_ptr<MenuItemCore>& item : core.items) {
		if (item->separator) {
			menu.addSeparator();
			continue;
		}
		// Submenus and separators get no entry in fActions, so a submenu's title is read only
		// during a rebuild.
		if (item->submenu != nullptr) {
			AddItems(*menu.addMenu(ToQString(item->label)), *item->submenu);
			continue;
		}
		QAction* action = menu.addAction(ToQString(item->label));
		action->setShortcutContext(Qt::WindowShortcut);
		connect(action, &QAction::triggered, this, [this, item = item.get()] { Chosen(*item); });
		if (fGate != nullptr)
			fGate->WatchShortcut(*action);
		fActions.push_back({action, item});
	}
}

void MenuBarWidget::Chosen(const MenuItemCore& item)
{
	GuiThreadHold hold(Window());
	input::MenuItemChosen(item);
}

}  // namespace kit
