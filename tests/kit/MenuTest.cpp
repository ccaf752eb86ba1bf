// SPDX-License-Identifier: MIT
// Menu bars, their menus and items: chosen with the mouse, by their shortcuts, and changed by the
// window while they are shown.
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "KitFixture.h"

using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

// Drives a menu bar with simulated clicks and key presses and checks which messages reach the
// window. SetUp() builds a File and an Edit menu, and the tests look at the Qt menu bar behind
// them through Bar() and Action(). Choose() and Press() send input to the Qt widgets and settle
// before they return, so Codes() can be read right after them. Changes to the kit's own items are
// made under the window's lock, and a Settle() has to follow before the Qt side is compared.
enum : uint32 {
	kOpen = 'open',
	kSave = 'save',
	kSaveAs = 'svas',
	kCopy = 'copy',
	kNew = 'new!',
};

class MenuTest : public WindowTest {
protected:
	void SetUp() override
	{
		WindowTest::SetUp();
		bar = new BMenuBar(BRect(0, 0, 299, 0), "menubar");
		auto* file = new BMenu("File");
		file->AddItem(new BMenuItem("Open", new BMessage(kOpen), 'O'));
		file->AddItem(new BMenuItem("Save", new BMessage(kSave), 'S'));
		file->AddSeparatorItem();
		file->AddItem(new BMenuItem("Save As", new BMessage(kSaveAs), 'S', B_SHIFT_KEY));
		bar->AddItem(file);
		auto* edit = new BMenu("Edit");
		copy = new BMenuItem("Copy", new BMessage(kCopy), 'C');
		// Starts disabled, so one test can show that neither its shortcut nor a click sends kCopy,
		// and another can enable it.
		copy->SetEnabled(false);
		edit->AddItem(copy);
		bar->AddItem(edit);
		Add(bar);
	}

	QMenuBar* Bar() { return static_cast<QMenuBar*>(WidgetOf(bar)); }

	// Searches by the labels shown at the moment, so a relabelled item is found only under its new
	// name; null if the menu or the item is not there.
	QAction* Action(const char* menu, const char* item)
	{
		for (QAction* title : Bar()->actions()) {
			if (title->text() != QLatin1String(menu))
				continue;
			for (QAction* action : title->menu()->actions()) {
				if (action->text() == QLatin1String(item))
					return action;
			}
		}
		return nullptr;
	}

	// Opens the menu with a click on its title, then clicks the item.
	void Choose(const char* menu, const char* item)
	{
		QAction* title = nullptr;
		for (QAction* each : Bar()->actions()) {
			if (each->text() == QLatin1String(menu))
				title = each;
		}
		ASSERT_NE(title, nullptr) << menu;
		QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(title).center());
		QMenu* popup = title->menu();
		// The menu opens as a window of its own; it has to be on the screen before a click at an
		// item's place can reach that item.
		ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
		QAction* chosen = Action(menu, item);
		ASSERT_NE(chosen, nullptr) << item;
		QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(chosen).center());
		ASSERT_TRUE(Settle());
	}

	void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
	{
		QTest::keyClick(WidgetOf(window), key, modifiers);
		ASSERT_TRUE(Settle());
	}

	BMenuBar* bar = nullptr;
	BMenuItem* copy = nullptr;
};

TEST_F(MenuTest, TheBarShowsItsMenusAtTheTopAtTheMenuBarsHeight)
{
	EXPECT_EQ(Bar()->geometry().top(), 0);
	// The frame in SetUp() has its top and bottom both at 0, so this height cannot come from the
	// frame.
	EXPECT_EQ(Bar()->height(), Bar()->sizeHint().height());
	QStringList titles;
	for (QAction* title : Bar()->actions())
		titles << title->text();
	EXPECT_EQ(titles, (QStringList{"File", "Edit"}));
	ASSERT_NE(Action("File", "Save As"), nullptr);
	EXPECT_EQ(Action("File", "Save As")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
	// Open is 0, Save is 1, the separator 2 and Save As 3.
	EXPECT_EQ(Bar()->actions()[0]->menu()->actions()[2]->isSeparator(), true);
}

TEST_F(MenuTest, AnItemChosenWithTheMouseSendsItsMessageToTheWindowsThread)
{
	// Chosen against the menu's order, so the codes must follow the clicks.
	Choose("File", "Save");
	Choose("File", "Open");

	EXPECT_EQ(Codes(), (std::vector<uint32>{kSave, kOpen}));
	EXPECT_NE(Locked([&] { return window->handled.front().thread; }), std::this_thread::get_id());
}

TEST_F(MenuTest, AnItemsShortcutSendsItsMessageAndADisabledItemSendsNothing)
{
	Press(Qt::Key_S, Qt::ControlModifier);
	Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
	Press(Qt::Key_C, Qt::ControlModifier);
	// Neither the shortcut nor this click may add a third code to the two expected below.
	Choose("Edit", "Copy");

	EXPECT_EQ(Codes(), (std::vector<uint32>{kSave, kSaveAs}));
}

TEST_F(MenuTest, TheWindowsChangesOfItemsAndMenusShowInTheBar)
{
	{
		// The lock is given back at the end of the block, before Settle() waits for the change to
		// reach the bar.
		BAutolock lock(window);
		copy->SetEnabled(true);
		copy->SetLabel("Copy Lines");
		bar->SubmenuAt(0)->FindItem(kSave)->SetMarked(true);
		bar->SubmenuAt(1)->AddItem(new BMenuItem("New Entry", new BMessage(kNew), 'N'));
	}
	ASSERT_TRUE(Settle());

	ASSERT_NE(Action("Edit", "Copy Lines"), nullptr);
	EXPECT_TRUE(Action("Edit", "Copy Lines")->isEnabled());
	EXPECT_TRUE(Action("File", "Save")->isChecked());
	EXPECT_FALSE(Action("File", "Open")->isChecked());
	Press(Qt::Key_N, Qt::ControlModifier);
	Press(Qt::Key_C, Qt::ControlModifier);
	EXPECT_EQ(Codes(), (std::vector<uint32>{kNew, kCopy}));

	// An item taken out of its menu is gone from the bar, and so is its shortcut.
	{
		BAutolock lock(window);
		// Index 1 is New Entry, added behind Copy. RemoveItem() hands the item back, and the
		// caller frees it.
		delete bar->SubmenuAt(1)->RemoveItem(int32(1));
	}
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Action("Edit", "New Entry"), nullptr);
	Press(Qt::Key_N, Qt::ControlModifier);
	// The codes add up over the test, so the same two as before mean that this last Ctrl+N sent
	// nothing.
	EXPECT_EQ(Codes(), (std::vector<uint32>{kNew, kCopy}));
}

TEST_F(MenuTest, AnItemSendsToTheTargetItIsGiven)
{
	auto* other = new RecordingWindow(BRect(400, 100, 499, 199), "Other");
	other->Show();
	{
		BAutolock lock(window);
		bar->SubmenuAt(0)->FindItem(kOpen)->SetTarget(other);
	}
	ASSERT_TRUE(Settle());
	Choose("File", "Open");

	EXPECT_TRUE(Codes().empty());
	// Held from the reading of handled into Quit(); the window is not touched after that, because
	// quitting frees it.
	other->Lock();
	ASSERT_EQ(other->handled.size(), 1u);
	EXPECT_EQ(other->handled[0].what, kOpen);
	other->Quit();
	ASSERT_TRUE(Settle());
}

}  // namespace
}  // namespace kit_tests
