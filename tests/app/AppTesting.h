// SPDX-License-Identifier: MIT
// Drives the program's windows the way a user does: real key and mouse events on the real Qt
// widgets, then waits until every window's queue and every mirror has come to rest.
#ifndef APP_TESTING_H
#define APP_TESTING_H

#include <Control.h>
#include <Rect.h>
#include <TextControl.h>
#include <View.h>
#include <Window.h>

#include <QAction>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GGWin.h"
#include "KitTesting.h"

namespace app_testing {

// The first view among the descendants of `window`, depth first, for which `match` holds.
// `match` runs under the window's lock.
BView* ViewWhere(BWindow* window, const std::function<bool(BView*)>& match);
// The index-th view named `name`, as a field (some windows give two fields the same name).
BTextControl* FieldNamed(BWindow* window, const char* name, int index = 0);
// The first control whose label is `label`.
BControl* ControlLabelled(BWindow* window, const char* label);
// The first control whose message has the code `what`: finds buttons that carry no label.
BControl* ControlSending(BWindow* window, uint32 what);

// The window whose title is `title` among the application's windows, or nullptr.
BWindow* WindowTitled(const char* title);

// Clicks the field unless it has the focus already and puts the caret at the end of its text
// (nullptr types where the focus is), then sends one key at a time ('\b' is Backspace) to the
// widget that has the focus, letting each cascade come to rest before the next key.
void TypeKeys(BTextControl* field, const char* keys);
// Presses a key in the window: on the widget that has the focus there, or on the window itself
// when none has it; then settles.
void PressKey(BWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One step of a user's: typing into a field, or clicking a control by its label.
struct UserAction {
	const char* field;  // typed into, or nullptr to click the control labelled `keys`
	const char* keys;
};
void Perform(BWindow* window, const std::vector<UserAction>& actions);
// Clicks a button or radio button with the mouse and settles.
void Click(BControl* control);
// Opens the context menu of a widget, as the right button does, and settles; `use` gets the
// entry whose text starts with `entry` while the menu is open, and the menu is closed.
void UseContextMenuEntry(QWidget* widget, const QString& entry,
	const std::function<void(QAction& action)>& use);
// Chooses the entry of the widget's context menu.
void ChooseFromContextMenu(QWidget* widget, const QString& entry);
// Closes the window the way a window manager does when its close box is clicked.
void ClickCloseBox(BWindow* window);

// Quits every window left open, most recent first, directly: no quit request reaches the
// application.
void QuitAllWindows();

// Runs the application's loop until it ends, as main does; after 10 s a quit request is posted
// and the run is failed.
void RunApplicationToItsEnd();

// The launcher's views in the order they were added, read under its lock: 'I' and its frame for
// an image, 'B' for a button.
std::string LauncherLayout(BWindow* launcher);

// A 24-bit BMP file of width by height pixels whose headers are true but for the size of its
// pixel data, which is pixelBytes, all of them 0x7F.
std::vector<unsigned char> BmpFile(int32 width, int32 height, std::size_t pixelBytes);
// The pixel data of a 24-bit BMP of that size: rows padded to four bytes.
std::size_t BmpPixelBytes(int32 width, int32 height);
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// A working directory of the test's own while it lives: made in the temporary folder, entered,
// then left and removed with what it holds.
class WorkingFolder {
public:
	explicit WorkingFolder(const std::string& name);
	~WorkingFolder();
	WorkingFolder(const WorkingFolder&) = delete;
	WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
	std::filesystem::path fPrevious;
	std::filesystem::path fFolder;
};

// Kit state, read under the window's lock.
std::string TextOf(BTextControl* field);
bool HasFocus(BView* view);
bool Hidden(BWindow* window);

// Names each instance of a parameterized test after its case's `name`.
struct CaseName {
	template<class Case>
	std::string operator()(const ::testing::TestParamInfo<Case>& info) const
	{
		return info.param.name;
	}
};

// One step of a typing scenario and what the window shows after it.
template<class Shown>
struct TypingStep {
	const char* field;  // clicked before typing; nullptr types where the focus is
	const char* keys;   // '\b' is Backspace
	Shown expected;
	const char* focus;  // the field that has the focus afterwards
};

// A named list of steps: one row of a table of scenarios.
template<class Step>
struct Scenario {
	const char* name;
	std::vector<Step> steps;
};

template<class Step>
void PrintTo(const Scenario<Step>& scenario, std::ostream* out)
{
	*out << scenario.name;
}

// The ways a user closes a converter window: its "Close" button, its close box, Escape with no
// field focused and Ctrl+W while typing in its first field.
struct CloseWay {
	const char* name;
	void (*close)(BWindow* window);
};

void PrintTo(const CloseWay& way, std::ostream* out);

extern const CloseWay kCloseWays[4];

// A converter window at `frame` with an owner window of its own, shown; both quit at the end.
// The window tells its owner of its closing with the launcher's code for it, 'qsne'.
template<class Window>
class ConverterWindowTest : public ::testing::Test {
protected:
	explicit ConverterWindowTest(BRect frame) : frame(frame) {}

	void SetUp() override
	{
		owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
		window = new Window(frame, owner, 'qsne');
		window->Show();
		ASSERT_TRUE(kit_testing::Settle());
	}

	void TearDown() override
	{
		window->Lock();
		window->Quit();
		owner->Lock();
		owner->Quit();
		ASSERT_TRUE(kit_testing::Settle());
	}

	BTextControl* Field(const char* name) { return FieldNamed(window, name); }

	// Types each step in turn and checks what `shown()` reads and where the focus is after it.
	template<class Shown, class Read>
	void CheckSteps(const std::vector<TypingStep<Shown>>& steps, Read shown)
	{
		int stepNumber = 0;
		for (const TypingStep<Shown>& step : steps) {
			SCOPED_TRACE("step " + std::to_string(++stepNumber) + ": \"" + step.keys + '"');
			TypeKeys(step.field != nullptr ? Field(step.field) : nullptr, step.keys);
			EXPECT_EQ(shown(), step.expected);
			EXPECT_TRUE(HasFocus(Field(step.focus)));
		}
	}

	const BRect frame;
	BWindow* owner = nullptr;
	Window* window = nullptr;
};

// Makes the window a test drives; owner is a window of the test's own.
using WindowMaker = std::function<BWindow*(BWindow* owner)>;

// A converter window at frame that tells owner of its closing with the launcher's code, 'qsne'.
template<class Converter>
WindowMaker Makes(BRect frame)
{
	return [frame](BWindow* owner) { return new Converter(frame, owner, 'qsne'); };
}

// The window that a maker makes, shown, with an owner window of its own; every window left open
// is quit at the end.
class MadeWindowTest : public ::testing::Test {
protected:
	void Show(const WindowMaker& make);
	void TearDown() override;

	BWindow* owner = nullptr;
	BWindow* window = nullptr;
};

// The launcher at the place the program opens it, shown.
GGWin* ShowLauncher();

// A launcher, shown; every window still open is quit at the end.
class LauncherWindowTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	// Clicks one of the launcher's buttons and returns the window titled `title`, or nullptr.
	BWindow* OpenWith(BControl* button, const char* title);

	GGWin* launcher = nullptr;
};

}  // namespace app_testing

#endif  // APP_TESTING_H
