// SPDX-License-Identifier: MIT
// The cheat window on a RetroArch file in a folder named as the libretro database names the NES:
// its entries shown, copied, edited in place with the patch following live, saved with every
// untouched line as it was, and the question before unsaved changes are lost.
#include <AppDefs.h>
#include <Application.h>
#include <Autolock.h>
#include <ColumnListView.h>
#include <Window.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppTesting.h"
#include "CheatWindow.h"

using app_testing::FieldNamed;
using app_testing::Hidden;
using app_testing::PressKey;
using app_testing::RunApplicationToItsEnd;
using app_testing::TextOf;
using app_testing::WindowTitled;
using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace {

// One entry with a plain code, one with two parts joined by "+", and one with a raw address. Tests
// compare saved files with this text byte for byte, so its blank lines and the unquoted count
// matter as much as the entries.
constexpr const char* kCheats = "cheats = 3\n"
								"\n"
								"cheat0_desc = \"Infinite lives\"\n"
								"cheat0_code = \"SXIOPO\"\n"
								"cheat0_enable = \"false\"\n"
								"\n"
								"cheat1_desc = \"Two codes\"\n"
								"cheat1_code = \"AEKPTZGE+ZEXPYGLA\"\n"
								"cheat1_enable = \"true\"\n"
								"\n"
								"cheat2_desc = \"Lives in RAM\"\n"
								"cheat2_code = \"0075:09\"\n"
								"cheat2_enable = \"false\"\n";

using Rows = std::vector<std::vector<std::string>>;

std::string ReadFile(const std::filesystem::path& path)
{
	// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an
	// empty string, so a missing file shows up as a failed comparison.
	std::ifstream file(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << file.rdbuf();
	return bytes.str();
}

// Each test starts with game.cht open in a folder of its own. The window destroys itself when it
// closes, so the fixture's pointer may outlive it; code that runs after a possible close asks for
// the window by title and leaves the pointer alone.
class CheatWindowTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The process id keeps test programs running at the same time out of each other's folders.
		folder = std::filesystem::temp_directory_path() /
			("varkel-cheat-window-" + std::to_string(getpid()));
		// This folder name is what tells the window the console. With the file one level higher,
		// the window would put a question first.
		const std::filesystem::path system = folder / "Nintendo - Nintendo Entertainment System";
		std::filesystem::create_directories(system);
		path = system / "game.cht";
		// A failed ASSERT inside OpenInstead leaves that function alone; the macro around the call
		// makes SetUp stop too.
		ASSERT_NO_FATAL_FAILURE(OpenInstead(path, kCheats));
	}

	// The window of the file at where, with text, in place of the window open.
	void OpenInstead(const std::filesystem::path& where, const std::string& text)
	{
		// Quit needs the window locked and destroys it, so the old pointer must not be used past
		// this point. It is called directly, without B_QUIT_REQUESTED, so unsaved changes raise no
		// question here.
		if (window != nullptr) {
			window->Lock();
			window->Quit();
		}
		// The unnamed stream is destroyed at the end of the statement, which flushes and closes
		// the file before Open reads it.
		std::ofstream(where, std::ios::binary) << text;
		std::string why;
		window = CheatWindow::Open(where.string(), why);
		ASSERT_NE(window, nullptr) << why;
		window->Show();
		ASSERT_TRUE(Settle());
	}

	// The one window besides the cheat window: its question.
	BWindow* OtherWindow()
	{
		// Windows are told apart by address. The result is null when no other window is open,
		// which tests use both as a failed precondition and as proof that no question is left.
		BWindow* other = nullptr;
		for (int32 index = 0; index < be_app->CountWindows(); index++) {
			if (BWindow* each = be_app->WindowAt(index); each != window)
				other = each;
		}
		return other;
	}

	void TearDown() override
	{
		// A test may have closed the window already, so its title is looked up before the pointer
		// is used. The asterisk marks unsaved changes, hence two titles. A window under another
		// title, such as game.txt after Save As, is left to the call below.
		if (WindowTitled("game.cht") != nullptr || WindowTitled("*game.cht") != nullptr) {
			window->Lock();
			window->Quit();
		}
		app_testing::QuitAllWindows();
		ASSERT_TRUE(Settle());
		std::filesystem::remove_all(folder);
	}

	// The cast is unchecked: the view named "entries" must be backed by a QTableView.
	QTableView* Table() { return static_cast<QTableView*>(WidgetOf(window->FindView("entries"))); }

	// The columns, from 0: enabled mark, description, code, patch, note. Tests index rows and
	// columns by these numbers.
	Rows Shown() { return kit_testing::TableTexts(Table()); }
	void ClickCell(int row, int column)
	{
		ASSERT_TRUE(kit_testing::ClickCell(Table(), row, column));
	}
	QLineEdit* Editor() { return kit_testing::CellEditor(Table()); }
	void DoubleClickCell(int row, int column)
	{
		// visualRect gives viewport coordinates, so the click goes to the viewport and not to the
		// table around it.
		const QModelIndex cell = Table()->model()->index(row, column);
		QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {},
			Table()->visualRect(cell).center());
		ASSERT_TRUE(Settle());
	}

	// F2 on the cell, its text replaced by keys typed one at a time.
	void EditCell(int row, int column, const char* keys)
	{
		// The editor is left open on return, so that a test can look at the row before it sends
		// Enter or Escape.
		ClickCell(row, column);
		PressKey(window, Qt::Key_F2);
		ASSERT_NE(Editor(), nullptr);
		Editor()->selectAll();
		// Settling after each key lets the window react to every half-typed text, as it would with
		// a person typing, and not just to the finished one.
		for (const char* key = keys; *key != '\0'; key++) {
			QTest::keyClick(Editor(), *key);
			ASSERT_TRUE(Settle());
		}
	}

	std::string Title()
	{
		BAutolock lock(window);
		return window->Title();
	}

	bool Closed()
	{
		// Both titles must be gone, since a window with unsaved changes carries the asterisk.
		return WindowTitled("*game.cht") == nullptr && WindowTitled("game.cht") == nullptr;
	}

	std::filesystem::path folder;
	std::filesystem::path path;
	// Null before the first OpenInstead, which then has no window to quit.
	CheatWindow* window = nullptr;
};

TEST_F(CheatWindowTest, ItShowsEveryEntryWithItsPatchAndWhatItReallyIs)
{
	EXPECT_EQ(Title(), "game.cht");
	// The mark in the first column follows the enable line. An eight-letter code has a compare
	// value, so AEKPTZGE gives 92C6?04:08, address?compare:value, where the six-letter SXIOPO
	// gives 91D9:AD. Both parts of the joined code are converted and joined again by "+".
	EXPECT_EQ(Shown(),
		(Rows{
			{"", "Infinite lives", "SXIOPO", "91D9:AD", ""},
			{"\u2713", "Two codes", "AEKPTZGE+ZEXPYGLA", "92C6?04:08+94A7?03:02", ""},
			{"", "Lives in RAM", "0075:09", "0075:09", "RAM write"},
		}));
}

TEST_F(CheatWindowTest, CtrlACtrlCCopiesEveryEntryAsALine)
{
	// The click gives the table the keyboard focus, so that Ctrl+A selects entries.
	ClickCell(0, 1);
	PressKey(window, Qt::Key_A, Qt::ControlModifier);
	PressKey(window, Qt::Key_C, Qt::ControlModifier);
	// Each line is code, " = ", patch, a tab and the description. The enabled state is left out,
	// and a raw address stands on both sides of the equals sign.
	EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
		"SXIOPO = 91D9:AD\tInfinite lives\n"
		"AEKPTZGE+ZEXPYGLA = 92C6?04:08+94A7?03:02\tTwo codes\n"
		"0075:09 = 0075:09\tLives in RAM\n");
}

TEST_F(CheatWindowTest, AnEditedCodeConvertsLiveAndSavingChangesOnlyItsLine)
{
	EditCell(0, 2, "GOSSIP");
	// Before Enter, as typed: the patch follows the code.
	EXPECT_EQ(Shown()[0][3], "D1DD:14");
	PressKey(window, Qt::Key_Return);
	EXPECT_EQ(Shown()[0],
		(std::vector<std::string>{"", "Infinite lives", "GOSSIP", "D1DD:14", ""}));
	EXPECT_EQ(Title(), "*game.cht");
	// Enter puts the edit into the window's entries and marks the title; the disk is not touched
	// before Ctrl+S.
	EXPECT_EQ(ReadFile(path), kCheats);

	PressKey(window, Qt::Key_S, Qt::ControlModifier);
	std::string expected = kCheats;
	// Eight characters are the six letters and their two quotes. The rest of the expected text is
	// the original, so a save that reformatted any other line would fail here.
	expected.replace(expected.find("\"SXIOPO\""), 8, "\"GOSSIP\"");
	EXPECT_EQ(ReadFile(path), expected);
	EXPECT_EQ(Title(), "game.cht");

	// A patch typed in gives the code it stands for; Escape leaves the entry as it was.
	EditCell(1, 3, "91D9:AD");
	EXPECT_EQ(Shown()[1][2], "SXIOPO");
	PressKey(window, Qt::Key_Escape);
	EXPECT_EQ(Shown()[1][2], "AEKPTZGE+ZEXPYGLA");
	// An edit given up with Escape must not count as a change, even though the code was converted
	// live while it was typed.
	EXPECT_EQ(Title(), "game.cht");
}

TEST_F(CheatWindowTest, ClosingWithUnsavedChangesAsksFirst)
{
	EditCell(2, 1, "Lives");
	PressKey(window, Qt::Key_Return);
	ASSERT_EQ(Title(), "*game.cht");

	struct Answer {
		const char* button;
		bool closes;
		const char* saved;  // the description in the file afterwards
	};
	// Cancel comes first because the window must survive it: the second round closes the same
	// window with the same unsaved edit.
	const Answer answers[] = {
		{"Cancel", false, "Lives in RAM"},
		{"Save", true, "Lives"},
	};
	for (const Answer& answer : answers) {
		SCOPED_TRACE(answer.button);
		// Back from the question, as a window manager gives the window the front again.
		WidgetOf(window)->activateWindow();
		ASSERT_TRUE(Settle());
		PressKey(window, Qt::Key_W, Qt::ControlModifier);
		BWindow* question = OtherWindow();
		ASSERT_NE(question, nullptr);
		app_testing::Click(app_testing::ControlLabelled(question, answer.button));
		EXPECT_EQ(Closed(), answer.closes);
		// The closing quote is part of the search. Without it, "Lives" would also be found in
		// "Lives in RAM", and a save that never happened would pass.
		EXPECT_NE(ReadFile(path).find(std::string("cheat2_desc = \"") + answer.saved + "\""),
			std::string::npos);
	}
}

TEST_F(CheatWindowTest, ChangesLeftUnsavedOnPurposeLeaveTheFileAsItWas)
{
	EditCell(0, 2, "GOSSIP");
	// Enter first, so that there is a finished change to lose when the window is asked to close.
	PressKey(window, Qt::Key_Return);
	PressKey(window, Qt::Key_W, Qt::ControlModifier);
	BWindow* question = OtherWindow();
	ASSERT_NE(question, nullptr);
	app_testing::Click(app_testing::ControlLabelled(question, "Don't Save"));
	EXPECT_TRUE(Closed());
	EXPECT_EQ(ReadFile(path), kCheats);
}

TEST_F(CheatWindowTest, SpaceTogglesDeleteRemovesAndCtrlNAddsEntries)
{
	ClickCell(0, 1);
	// Shift+Down extends the selection from row 0 to row 1, one entry off and one on.
	PressKey(window, Qt::Key_Down, Qt::ShiftModifier);
	PressKey(window, Qt::Key_Space);
	// Space flips each selected entry from its own state: the first goes on and the second goes
	// off, where setting both alike would leave one of them unchanged.
	EXPECT_EQ(Shown()[0][0], "\u2713");
	EXPECT_EQ(Shown()[1][0], "");
	EXPECT_EQ(Title(), "*game.cht");

	// The selection outlasts the toggle, so Delete takes both rows and leaves the third entry
	// alone.
	PressKey(window, Qt::Key_Delete);
	ASSERT_EQ(Shown().size(), 1u);
	EXPECT_EQ(Shown()[0][1], "Lives in RAM");

	// Ctrl+N opens an editor on the new entry's code, so typing can start at once. The new entry
	// is enabled and has no description.
	PressKey(window, Qt::Key_N, Qt::ControlModifier);
	ASSERT_NE(Editor(), nullptr);
	QTest::keyClicks(Editor(), "SXIOPO");
	ASSERT_TRUE(Settle());
	PressKey(window, Qt::Key_Return);
	EXPECT_EQ(Shown(),
		(Rows{
			{"", "Lives in RAM", "0075:09", "0075:09", "RAM write"},
			{"\u2713", "", "SXIOPO", "91D9:AD", ""},
		}));

	PressKey(window, Qt::Key_S, Qt::ControlModifier);
	const std::string saved = ReadFile(path);
	// With entries added and removed, the count is written anew, now in quotes, and the keys are
	// renumbered: the former cheat2 becomes cheat0 and the new entry cheat1.
	EXPECT_EQ(saved.substr(0, saved.find('\n')), "cheats = \"2\"");
	EXPECT_NE(saved.find("cheat1_code = \"SXIOPO\""), std::string::npos) << saved;
	EXPECT_NE(saved.find("cheat0_desc = \"Lives in RAM\""), std::string::npos) << saved;
}

TEST_F(CheatWindowTest, SaveAsWritesAnotherFormatAfterSayingWhatItCannotHold)
{
	PressKey(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
	QFileDialog* dialog = nullptr;
	// The dialog is found among the visible top-level widgets. The object names looked up below
	// belong to Qt's own file dialog, so a native one would not do.
	for (QWidget* widget : QApplication::topLevelWidgets()) {
		if (auto* each = qobject_cast<QFileDialog*>(widget); each && each->isVisible())
			dialog = each;
	}
	ASSERT_NE(dialog, nullptr);
	auto* formats = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
	ASSERT_NE(formats, nullptr);
	// End picks the last format in the list; the assertion after it catches a change in the order
	// of the formats.
	QTest::keyClick(formats, Qt::Key_End);
	ASSERT_TRUE(formats->currentText().startsWith(QStringLiteral("plain list")));
	auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
	ASSERT_NE(name, nullptr);
	name->selectAll();
	QTest::keyClicks(name, "game.txt");
	QTest::keyClick(name, Qt::Key_Return);
	ASSERT_TRUE(Settle());

	// A plain list has no enabled flag: that is said before anything is written.
	const std::filesystem::path list = path.parent_path() / "game.txt";
	BWindow* question = OtherWindow();
	ASSERT_NE(question, nullptr);
	EXPECT_FALSE(std::filesystem::exists(list));
	app_testing::Click(app_testing::ControlLabelled(question, "Save Anyway"));

	const std::string saved = ReadFile(list);
	// A line of the plain list is code, tab, description, without the patch that the clipboard
	// lines carry.
	EXPECT_NE(saved.find("SXIOPO\tInfinite lives"), std::string::npos) << saved;
	EXPECT_NE(saved.find("AEKPTZGE+ZEXPYGLA\tTwo codes"), std::string::npos) << saved;
	// The window now belongs to the new file, and the file it was opened from stays as it was.
	EXPECT_EQ(Title(), "game.txt");
	EXPECT_EQ(ReadFile(path), kCheats);
}

TEST_F(CheatWindowTest, ANoteSaysWhatAPartReallyIsAndItsHintCanBeApplied)
{
	ASSERT_NO_FATAL_FAILURE(OpenInstead(path,
		"cheats = 2\n\n"
		"cheat0_desc = \"Save RAM\"\ncheat0_code = \"7075:09\"\ncheat0_enable = \"false\"\n\n"
		"cheat1_desc = \"RAM\"\ncheat1_code = \"0075:09\"\ncheat1_enable = \"false\"\n"));
	// The hint is the same address with its top bit set: 7075 + 8000 = F075, which lies in
	// 8000-FFFF. The second entry, 0075, gets a note but no hint.
	EXPECT_EQ(Shown()[0][4],
		"7075 is save RAM (a raw write, as a Pro Action Replay makes); a Game Genie code only "
		"patches ROM at 8000-FFFF; did you mean 'F075:09'?");
	EXPECT_EQ(Shown()[1][4], "RAM write");

	// Both entries are selected, so the test also shows that one without a hint passes through
	// unchanged.
	PressKey(window, Qt::Key_A, Qt::ControlModifier);
	auto* bar = static_cast<QMenuBar*>(WidgetOf(window->FindView("menubar")));
	QAction* apply = nullptr;
	for (QAction* title : bar->actions()) {
		for (QAction* item : title->menu()->actions()) {
			if (item->text() == QStringLiteral("Apply Hints"))
				apply = item;
		}
	}
	ASSERT_NE(apply, nullptr);
	// The cast relies on the action being a child of the menu that shows it.
	QMenu* edit = static_cast<QMenu*>(apply->parent());
	QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
	// The menu must be on screen before its entry is clicked, as the entry's position is taken
	// from the open menu.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
	QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(apply).center());
	ASSERT_TRUE(Settle());

	EXPECT_EQ(Shown()[0], (std::vector<std::string>{"", "Save RAM", "F075:09", "F075:09", ""}));
	EXPECT_EQ(Shown()[1][2], "0075:09");
	EXPECT_EQ(Title(), "*game.cht");
}

TEST_F(CheatWindowTest, WhenNeitherTheFileNorItsFolderTellsTheConsoleTheWindowAsks)
{
	// The folder directly under the temporary directory has a name that says nothing of a console,
	// and the file's text does not either. The entries are shown, but their patches stay empty
	// until the question is answered.
	ASSERT_NO_FATAL_FAILURE(OpenInstead(folder / "game.cht", kCheats));
	EXPECT_EQ(Shown()[0][3], "");
	BWindow* question = OtherWindow();
	ASSERT_NE(question, nullptr);
	app_testing::Click(app_testing::ControlLabelled(question, "NES"));

	EXPECT_EQ(Shown()[0][3], "91D9:AD");
	EXPECT_EQ(Shown()[2][4], "RAM write");
	// Choosing the console fills in the patches and notes without counting as a change to the
	// file.
	EXPECT_EQ(Title(), "game.cht");
}

// A converter window opened on an entry shows its first part converted, with the cheat window
// hidden behind it until it closes, in every console's window.
TEST_F(CheatWindowTest, CtrlEOrADoubleClickOpensTheFirstPartInItsConsolesConverterWindow)
{
	// One entry to open, the way to open it, and the converter window expected.
	struct Case {
		const char* system;
		const char* code;
		bool doubleClick;
		const char* title;
		const char* consoleChosen;  // the radio button on, where the window has them
		std::vector<std::pair<const char*, const char*>> fields;  // name, text
	};
	// The NES window shows a ROM address without its top bit: 92C6 in the table is 12C6 in hc1. Of
	// the joined code, the first part alone is carried over. The raw write 0075:09 is converted
	// too, and gives PAYAIE.
	const Case cases[] = {
		{"Nintendo - Nintendo Entertainment System", "AEKPTZGE+ZEXPYGLA", true, "Nes", nullptr,
			{{"gg1", "AEKPTZGE"}, {"hc1", "12C6"}, {"hc2", "04"}, {"hc3", "08"}}},
		{"Nintendo - Nintendo Entertainment System", "0075:09", false, "Nes", nullptr,
			{{"gg1", "PAYAIE"}, {"hc1", "0075"}, {"hc3", "09"}}},
		{"Nintendo - Super Nintendo Entertainment System", "DD62-3B0D", false, "Snes", nullptr,
			{{"gg1", "DD62"}, {"gg2", "3B0D"}, {"hc1", "A083D5"}, {"hc2", "00"}}},
		{"Sega - Game Gear", "3A2-23B", true, "Game Boy/Game Gear", "Game Gear",
			{{"gg1", "3A2"}, {"gg2", "23B"}, {"hc1", "4223"}, {"hc3", "3A"}}},
	};
	for (const Case& each : cases) {
		SCOPED_TRACE(each.system);
		const std::filesystem::path system = folder / each.system;
		// Two cases share the NES folder; creating one that exists is no error.
		std::filesystem::create_directories(system);
		ASSERT_NO_FATAL_FAILURE(OpenInstead(system / "game.cht",
			std::string("cheats = 1\n\ncheat0_desc = \"One\"\ncheat0_code = \"") + each.code +
				"\"\ncheat0_enable = \"true\"\n"));
		// Column 4 is the note, where a double click opens the converter window.
		ClickCell(0, 4);
		if (each.doubleClick)
			DoubleClickCell(0, 4);
		else
			PressKey(window, Qt::Key_E, Qt::ControlModifier);
		BWindow* converter = WindowTitled(each.title);
		ASSERT_NE(converter, nullptr);
		EXPECT_FALSE(Hidden(converter));
		EXPECT_TRUE(Hidden(window));
		for (const auto& [name, text] : each.fields)
			EXPECT_EQ(TextOf(FieldNamed(converter, name)), text) << name;
		if (each.consoleChosen != nullptr) {
			BControl* radio = app_testing::ControlLabelled(converter, each.consoleChosen);
			// The radio button's value is read with its window locked.
			BAutolock lock(converter);
			EXPECT_EQ(radio->Value(), 1);
		}

		app_testing::Click(app_testing::ControlLabelled(converter, "Close"));
		// The converter must be gone before the next case, since two cases in a row look for the
		// title "Nes" and would otherwise find the old window.
		EXPECT_EQ(WindowTitled(each.title), nullptr);
		EXPECT_FALSE(Hidden(window));
	}
}

// Closed in either order: the converter window first gives the cheat window back, which opens
// another; a close request for the hidden cheat window waits for the converter window.
TEST_F(CheatWindowTest, TheConverterWindowAndTheCheatWindowCloseInEitherOrder)
{
	ClickCell(0, 4);
	PressKey(window, Qt::Key_E, Qt::ControlModifier);
	ASSERT_NE(WindowTitled("Nes"), nullptr);
	app_testing::ClickCloseBox(WindowTitled("Nes"));
	ASSERT_TRUE(Settle());
	ASSERT_FALSE(Hidden(window));
	ClickCell(1, 4);
	PressKey(window, Qt::Key_E, Qt::ControlModifier);
	BWindow* converter = WindowTitled("Nes");
	ASSERT_NE(converter, nullptr);
	// The second converter shows the entry selected now, not SXIOPO from the first time.
	EXPECT_EQ(TextOf(FieldNamed(converter, "gg1")), "AEKPTZGE");

	window->PostMessage(B_QUIT_REQUESTED);
	ASSERT_TRUE(Settle());
	// The cheat window must outlast the request: after the converter is closed by Escape, Ctrl+W
	// is sent to it through the same pointer.
	EXPECT_FALSE(Closed());
	PressKey(converter, Qt::Key_Escape);
	EXPECT_EQ(WindowTitled("Nes"), nullptr);
	PressKey(window, Qt::Key_W, Qt::ControlModifier);
	EXPECT_TRUE(Closed());
}

// Runs the application's loop itself: the program quits from inside it, with both windows open.
TEST_F(CheatWindowTest, QuittingWithAConverterWindowOpenClosesBoth)
{
	ClickCell(0, 4);
	// The zero timer fires once the loop is running. Ctrl+E comes before the quit message, so the
	// converter window is already open when the program is told to quit.
	QTimer::singleShot(0, [this] {
		PressKey(window, Qt::Key_E, Qt::ControlModifier);
		be_app->PostMessage(B_QUIT_REQUESTED);
	});
	RunApplicationToItsEnd();
	EXPECT_EQ(be_app->CountWindows(), 0);
}

// Snes9x's older records, without the two marks its reader knows them by: no reader recognises
// the bytes, so the window asks which format they are, and again after a wrong answer.
TEST_F(CheatWindowTest, WhenTheContentDoesNotTellTheFormatTheWindowAsks)
{
	// Each replace puts in as many bytes as it takes out, so the record keeps its 28 bytes and the
	// rest stay zero.
	std::string record(28, '\0');
	record.replace(1, 4, "\x63\xBF\x0D\x7E");
	record.replace(8, 5, "Lives");
	// Each round opens a new window and first answers "mesen", which is wrong for these bytes; the
	// second answer then either gives up or names the right format.
	for (const char* answer : {"Cancel", "snes9x"}) {
		SCOPED_TRACE(answer);
		ASSERT_NO_FATAL_FAILURE(OpenInstead(folder / "lives.cht", record));
		EXPECT_TRUE(Shown().empty());
		BWindow* question = OtherWindow();
		ASSERT_NE(question, nullptr);
		app_testing::Click(app_testing::ControlLabelled(question, "mesen"));
		question = OtherWindow();
		ASSERT_NE(question, nullptr);
		// A wrong answer keeps the same window open, with a new question over it.
		EXPECT_EQ(WindowTitled("lives.cht"), window);
		app_testing::Click(app_testing::ControlLabelled(question, answer));
		const bool closed = WindowTitled("lives.cht") == nullptr;
		EXPECT_EQ(closed, std::string(answer) == "Cancel");
		// The window has destroyed itself. Without the null, the next OpenInstead would lock and
		// quit an object that no longer exists.
		if (closed)
			window = nullptr;
	}
	// The right format settles the console as well: no further question comes, though the folder's
	// name does not tell it.
	EXPECT_EQ(OtherWindow(), nullptr);
	EXPECT_EQ(Shown()[0][1], "Lives");
	// The record holds the value first and then the address with its lowest byte first: 63, then
	// BF 0D 7E, reads as 7E0DBF:63.
	EXPECT_EQ(Shown()[0][2], "7E0DBF:63");
}

}  // namespace
