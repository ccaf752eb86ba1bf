// SPDX-License-Identifier: MIT
#include "AppTesting.h"

#include <AppDefs.h>
#include <Application.h>
#include <Autolock.h>
#include <Message.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "BitmapView.h"

namespace app_testing {
namespace {

// Finds views by name, label or message and sends Qt mouse and key events to the widgets behind
// them. The view searches run through ViewWhere, which holds the window's lock while this function
// recurses, testing a view before its children. The clicking and typing helpers settle before they
// return, so that what a test reads next already shows the effect; ClickCloseBox leaves settling
// to its caller. A failed ASSERT in a helper ends only that helper, and the test goes on.
BView* FindDepthFirst(BView* view, const std::function<bool(BView*)>& match)
{
	if (match(view))
		return view;
	for (int32 i = 0; i < view->CountChildren(); i++) {
		if (BView* found = FindDepthFirst(view->ChildAt(i), match))
			return found;
	}
	return nullptr;
}

}  // namespace

BView* ViewWhere(BWindow* window, const std::function<bool(BView*)>& match)
{
	BAutolock lock(window);
	for (int32 i = 0; i < window->CountChildren(); i++) {
		if (BView* found = FindDepthFirst(window->ChildAt(i), match))
			return found;
	}
	return nullptr;
}

BTextControl* FieldNamed(BWindow* window, const char* name, int index)
{
	// Goes up only for views whose name matches, because && stops before seen++ for the others.
	// With index 1 the first match compares 0 and is passed over, and the second compares 1 and is
	// taken.
	int seen = 0;
	return dynamic_cast<BTextControl*>(ViewWhere(window,
		[&](BView* view) { return std::strcmp(view->Name(), name) == 0 && seen++ == index; }));
}

BControl* ControlLabelled(BWindow* window, const char* label)
{
	return dynamic_cast<BControl*>(ViewWhere(window, [&](BView* view) {
		auto* control = dynamic_cast<BControl*>(view);
		return control != nullptr && std::strcmp(control->Label(), label) == 0;
	}));
}

BControl* ControlSending(BWindow* window, uint32 what)
{
	return dynamic_cast<BControl*>(ViewWhere(window, [&](BView* view) {
		auto* control = dynamic_cast<BControl*>(view);
		// A control may have no message, so the pointer is tested before its code is read.
		return control != nullptr && control->Message() != nullptr &&
			control->Message()->what == what;
	}));
}

BWindow* WindowTitled(const char* title)
{
	for (int32 i = 0; i < be_app->CountWindows(); i++) {
		BWindow* window = be_app->WindowAt(i);
		if (std::strcmp(window->Title(), title) == 0)
			return window;
	}
	return nullptr;
}

void TypeKeys(BTextControl* field, const char* keys)
{
	// A field that already has the focus is not clicked, so its caret stays where the last keys
	// left it. Empty keys still give the field the focus, which the Ctrl+W entry of kCloseWays
	// uses.
	if (field != nullptr && !HasFocus(field)) {
		QLineEdit* edit = kit_testing::LineEditOf(field);
		QTest::mouseClick(edit, Qt::LeftButton);
		ASSERT_TRUE(kit_testing::Settle());
		QTest::keyClick(edit, Qt::Key_End);
		ASSERT_TRUE(kit_testing::Settle());
	}
	for (const char* key = keys; *key != '\0'; key++) {
		// Looked up anew for every key, because the key before may have moved the focus.
		QWidget* focused = QApplication::focusWidget();
		ASSERT_NE(focused, nullptr);
		QTest::keyClick(focused, *key);
		ASSERT_TRUE(kit_testing::Settle());
	}
}

void PressKey(BWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
	QWidget* windowWidget = kit_testing::WidgetOf(window);
	ASSERT_NE(windowWidget, nullptr);
	QWidget* focused = QApplication::focusWidget();
	// A focused widget in another window must not get the key, so the window's own widget takes it
	// then.
	QWidget* target =
		focused != nullptr && focused->window() == windowWidget ? focused : windowWidget;
	QTest::keyClick(target, key, modifiers);
	ASSERT_TRUE(kit_testing::Settle());
}

void Perform(BWindow* window, const std::vector<UserAction>& actions)
{
	for (const UserAction& action : actions) {
		if (action.field != nullptr)
			TypeKeys(FieldNamed(window, action.field), action.keys);
		else
			Click(ControlLabelled(window, action.keys));
	}
}

void Click(BControl* control)
{
	ASSERT_NE(control, nullptr) << "no such control";
	QTest::mouseClick(kit_testing::WidgetOf(control), Qt::LeftButton);
	ASSERT_TRUE(kit_testing::Settle());
}

void UseContextMenuEntry(QWidget* widget, const QString& entry,
	const std::function<void(QAction& action)>& use)
{
	bool found = false;
	// Queued before the event is sent: a menu that runs its own event loop keeps sendEvent from
	// returning until it is closed, so only a timer firing inside that loop can reach it. The
	// lambda refers to locals of this function and has to run before it returns.
	QTimer::singleShot(0, [&] {
		auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
		// With no menu open, found stays false and the check at the end fails the test.
		if (menu == nullptr)
			return;
		for (QAction* action : menu->actions()) {
			if (!found && action->text().startsWith(entry)) {
				found = true;
				// The menu is closed before use gets the action, so use must not count on an open
				// popup.
				menu->close();
				use(*action);
			}
		}
		// When no entry matched, this is the close that lets a blocking menu return.
		menu->close();
	});
	QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
		widget->mapToGlobal(widget->rect().center()));
	QApplication::sendEvent(widget, &event);
	ASSERT_TRUE(kit_testing::Settle());
	EXPECT_TRUE(found) << "no entry " << entry.toStdString();
}

void ChooseFromContextMenu(QWidget* widget, const QString& entry)
{
	UseContextMenuEntry(widget, entry, [](QAction& action) { action.trigger(); });
}

void ClickCloseBox(BWindow* window)
{
	// Goes through the widget's close event, so the window can react as it does to a user, unlike
	// the direct Quit in QuitAllWindows.
	kit_testing::WidgetOf(window)->close();
}

void QuitAllWindows()
{
	while (be_app->CountWindows() > 0) {
		BWindow* window = be_app->WindowAt(be_app->CountWindows() - 1);
		// Quit must be called with the window locked and destroys it, so there is no Unlock and
		// the pointer is dead afterwards.
		window->Lock();
		window->Quit();
		ASSERT_TRUE(kit_testing::Settle());
	}
}

void RunApplicationToItsEnd()
{
	bool timedOut = false;
	QTimer watchdog;
	watchdog.setSingleShot(true);
	// Set up before Run, which blocks until the loop ends. If the loop ends in time, the timer is
	// destroyed with this function and never posts its request.
	QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [&timedOut] {
		timedOut = true;
		be_app->PostMessage(B_QUIT_REQUESTED);
	});
	watchdog.start(10000);
	be_app->Run();
	EXPECT_FALSE(timedOut) << "Run() did not end by itself";
}

std::string LauncherLayout(BWindow* launcher)
{
	BAutolock lock(launcher);
	std::string layout;
	// Counts on the launcher's first child being the view that holds the images and buttons. Views
	// of other kinds leave no mark in the result, which looks like "I(10,10,42,42)B".
	BView* background = launcher->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren(); i++) {
		BView* view = background->ChildAt(i);
		if (dynamic_cast<BitmapView*>(view) != nullptr) {
			const BRect frame = view->Frame();
			layout += "I(" + std::to_string(int(frame.left)) + "," +
				std::to_string(int(frame.top)) + "," + std::to_string(int(frame.right)) + "," +
				std::to_string(int(frame.bottom)) + ")";
		} else if (dynamic_cast<BControl*>(view) != nullptr) {
			layout += "B";
		}
	}
	return layout;
}

std::vector<unsigned char> BmpFile(int32 width, int32 height, std::size_t pixelBytes)
{
	// The 54 bytes are the 14-byte file header and the 40-byte info header. pixelBytes is not
	// compared with width and height, so a test can ask for a file with too little data or too
	// much.
	std::vector<unsigned char> file(54 + pixelBytes, 0x7F);
	// Writes the lowest byte first, as BMP requires: 54 becomes 36 00 00 00 in hexadecimal.
	// Shifting as unsigned keeps a negative width or height well defined.
	auto put32 = [&file](std::size_t offset, int32 value) {
		for (std::size_t i = 0; i < 4; i++)
			file[offset + i] = static_cast<unsigned char>(static_cast<uint32>(value) >> (8 * i));
	};
	std::fill(file.begin(), file.begin() + 54, 0);
	file[0] = 'B';
	file[1] = 'M';
	put32(2, static_cast<int32>(file.size()));
	put32(10, 54);
	put32(14, 40);
	put32(18, width);
	put32(22, height);
	// One colour plane and 24 bits per pixel are two-byte fields; their high bytes are already
	// zero from the fill above.
	file[26] = 1;
	file[28] = 24;
	put32(34, static_cast<int32>(pixelBytes));
	return file;
}

std::size_t BmpPixelBytes(int32 width, int32 height)
{
	// Rounds the three bytes per pixel up to a multiple of four: a width of 3 needs 9 bytes and
	// takes 12, while a width of 4 needs exactly 12.
	return static_cast<std::size_t>((width * 3 + 3) / 4 * 4) * static_cast<std::size_t>(height);
}

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
	std::ofstream(path, std::ios::binary)
		.write(reinterpret_cast<const char*>(bytes.data()),
			static_cast<std::streamsize>(bytes.size()));
}

// The old directory is noted before the constructor body changes it. The process id in the name
// keeps test processes running side by side out of each other's folders.
WorkingFolder::WorkingFolder(const std::string& name) :
	fPrevious(std::filesystem::current_path()),
	fFolder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
{
	// Clears what an earlier process with the same id may have left, so the test starts with an
	// empty folder.
	std::filesystem::remove_all(fFolder);
	std::filesystem::create_directories(fFolder);
	std::filesystem::current_path(fFolder);
}

WorkingFolder::~WorkingFolder()
{
	// Leaves the folder first, so that the process is not standing in a directory that is being
	// removed.
	std::filesystem::current_path(fPrevious);
	std::filesystem::remove_all(fFolder);
}

std::string TextOf(BTextControl* field)
{
	// The text is copied into the returned string before the lock is released, so the caller holds
	// no pointer into the view.
	BAutolock lock(field->Window());
	return field->Text();
}

bool HasFocus(BView* view)
{
	BAutolock lock(view->Window());
	return view->IsFocus();
}

bool Hidden(BWindow* window)
{
	BAutolock lock(window);
	return window->IsHidden();
}

void PrintTo(const CloseWay& way, std::ostream* out)
{
	*out << way.name;
}

const CloseWay kCloseWays[4] = {
	{"CloseButton", [](BWindow* window) { Click(ControlLabelled(window, "Close")); }},
	{"CloseBox", &ClickCloseBox},
	{"Escape", [](BWindow* window) { PressKey(window, Qt::Key_Escape); }},
	{"CtrlW",
		[](BWindow* window) {
			// Types nothing: it only moves the focus into the field, so that Ctrl+W arrives there
			// as it would while typing.
			TypeKeys(FieldNamed(window, "gg1"), "");
			PressKey(window, Qt::Key_W, Qt::ControlModifier);
		}},
};

GGWin* ShowLauncher()
{
	auto* launcher = new GGWin(BRect(200, 200, 530, 280));
	launcher->Show();
	EXPECT_TRUE(kit_testing::Settle());
	return launcher;
}

void MadeWindowTest::Show(const WindowMaker& make)
{
	owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
	window = make(owner);
	window->Show();
	ASSERT_TRUE(kit_testing::Settle());
}

void MadeWindowTest::TearDown()
{
	QuitAllWindows();
}

void LauncherWindowTest::SetUp()
{
	launcher = ShowLauncher();
}

void LauncherWindowTest::TearDown()
{
	QuitAllWindows();
}

BWindow* LauncherWindowTest::OpenWith(BControl* button, const char* title)
{
	// Click has settled by the time it returns, so a window that the button opens is already there
	// to be found.
	Click(button);
	return WindowTitled(title);
}

}  // namespace app_testing
