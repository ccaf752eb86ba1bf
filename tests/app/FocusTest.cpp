// SPDX-License-Identifier: MIT
// The keyboard focus in the converter windows: Tab and Shift+Tab go through the controls in the
// order each window makes them, and a full field that takes the focus by Tab or by the window's
// own move has its text selected, so that typing goes on; a field with room keeps its caret at
// the end. Space, Return and Enter press the button that has the focus.
#include <Button.h>
#include <RadioButton.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "AppTesting.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

using namespace app_testing;

namespace {

const BRect kFrame(200, 200, 470, 280);

struct TabCase {
	const char* name;
	WindowMaker make;
	std::vector<std::string> order;  // fields by name, buttons by label, from the first field
};

void PrintTo(const TabCase& tab, std::ostream* out)
{
	*out << tab.name;
}

const TabCase kTabCases[] = {
	{"Nes", Makes<Nes>(kFrame), {"gg1", "hc1", "hc2", "hc3", "Clear", "Close"}},
	{"Snes", Makes<Snes>(BRect(200, 200, 470, 300)),
		{"gg1", "gg2", "hc1", "hc2", "Show 32k", "Show 64k", "Close", "Clear"}},
	{"Genesis", Makes<Genesis>(kFrame), {"gg1", "gg2", "hc1", "hc2", "Clear", "Close"}},
	{"GBoy", Makes<GBoy>(kFrame),
		{"gg1", "gg2", "gg3", "hc1", "hc2", "hc3", "hc3", "Clear", "Close", "Game Boy",
			"Game Gear"}},
};

// The view that has the focus, by its field's name or its control's label.
std::string Focused(BWindow* window)
{
	window->Lock();
	BView* focus = window->CurrentFocus();
	std::string name;
	if (auto* control = dynamic_cast<BControl*>(focus))
		name = dynamic_cast<BTextControl*>(focus) != nullptr ? focus->Name() : control->Label();
	window->Unlock();
	return name;
}

class TabOrderTest : public MadeWindowTest, public ::testing::WithParamInterface<TabCase> {
protected:
	void SetUp() override { Show(GetParam().make); }

	std::vector<std::string> Walk(Qt::Key key, Qt::KeyboardModifiers modifiers)
	{
		std::vector<std::string> seen{Focused(window)};
		for (std::size_t i = 0; i < GetParam().order.size(); i++) {
			PressKey(window, key, modifiers);
			seen.push_back(Focused(window));
		}
		return seen;
	}
};

TEST_P(TabOrderTest, NoFieldHasTheFocusWhenTheWindowOpens)
{
	EXPECT_EQ(Focused(window), "");
}

TEST_P(TabOrderTest, TabGoesInTheOrderTheViewsAreMadeAndShiftTabBack)
{
	std::vector<std::string> forward = GetParam().order;
	forward.push_back(forward.front());
	std::vector<std::string> backward(forward.rbegin(), forward.rend());
	TypeKeys(FieldNamed(window, "gg1"), "");

	EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier), forward);
	EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier), backward);
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrderTest, ::testing::ValuesIn(kTabCases), CaseName());

struct PressKeyCase {
	const char* name;
	Qt::Key key;
	Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PressKeyCase& press, std::ostream* out)
{
	*out << press.name;
}

const PressKeyCase kPressKeys[] = {
	{"Space", Qt::Key_Space, Qt::NoModifier},
	{"Return", Qt::Key_Return, Qt::NoModifier},
	{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
};

class PressKeyTest : public MadeWindowTest, public ::testing::WithParamInterface<PressKeyCase> {
protected:
	// Tabs from the first field to the control labelled `label`.
	void TabTo(const char* label)
	{
		TypeKeys(FieldNamed(window, "gg1"), "");
		for (int tabs = 0; Focused(window) != label && tabs < 12; tabs++)
			PressKey(window, Qt::Key_Tab);
		ASSERT_EQ(Focused(window), label);
	}
};

TEST_P(PressKeyTest, PressesTheFocusedButton)
{
	Show(Makes<Nes>(kFrame));
	TypeKeys(FieldNamed(window, "gg1"), "TILPGZ");
	TabTo("Clear");

	PressKey(window, GetParam().key, GetParam().modifiers);

	EXPECT_EQ(TextOf(FieldNamed(window, "gg1")), "");
	EXPECT_EQ(TextOf(FieldNamed(window, "hc1")), "");
}

TEST_P(PressKeyTest, SelectsTheFocusedRadioButton)
{
	Show(Makes<GBoy>(kFrame));
	TabTo("Game Gear");

	PressKey(window, GetParam().key, GetParam().modifiers);

	window->Lock();
	const int32 chosen = ControlLabelled(window, "Game Gear")->Value();
	window->Unlock();
	EXPECT_EQ(chosen, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PressKeyTest, ::testing::ValuesIn(kPressKeys), CaseName());

// What a field shows of its caret: the text selected, or where the caret stands.
struct Caret {
	std::string selected;
	int position;
	bool operator==(const Caret&) const = default;
};

void PrintTo(const Caret& caret, std::ostream* out)
{
	*out << "selected \"" << caret.selected << "\", caret at " << caret.position;
}

Caret CaretOf(BTextControl* field)
{
	QLineEdit* edit = kit_testing::LineEditOf(field);
	return {edit->selectedText().toStdString(), edit->cursorPosition()};
}

// An automatic move into a field that is full: its text is selected and the next keys replace it.
struct MoveCase {
	const char* name;
	WindowMaker make;
	std::vector<UserAction> typed;  // the last of them moves the focus
	const char* movedTo;
	const char* next;       // typed after the move, or nothing
	const char* nextFocus;  // the field that has the focus after it
};

void PrintTo(const MoveCase& move, std::ostream* out)
{
	*out << move.name;
}

const MoveCase kMoves[] = {
	{"NesAddressToCompare", Makes<Nes>(kFrame), {{"hc2", "78"}, {"hc1", "1234"}}, "hc2", "99",
		"hc3"},
	{"GBoyAddressToCompare", Makes<GBoy>(kFrame), {{"hc2", "C9"}, {"hc1", "AA2B"}}, "hc2", "D1",
		"hc3"},
	// A nine-letter code rewritten from the hexadecimal side moves to its third group.
	{"GBoyRewrittenCodeToThirdGroup", Makes<GBoy>(kFrame),
		{{"hc2", "C9"}, {"hc1", "AA2B"}, {"hc3", "01"}}, "gg3", "", "gg3"},
};

class AutomaticMoveTest : public MadeWindowTest, public ::testing::WithParamInterface<MoveCase> {
protected:
	void SetUp() override { Show(GetParam().make); }
};

TEST_P(AutomaticMoveTest, SelectsTheFullFieldSoTypingGoesOn)
{
	Perform(window, GetParam().typed);
	BTextControl* moved = FieldNamed(window, GetParam().movedTo);
	ASSERT_TRUE(HasFocus(moved));
	const std::string full = TextOf(moved);
	EXPECT_EQ(CaretOf(moved), (Caret{full, static_cast<int>(full.size())}));

	TypeKeys(nullptr, GetParam().next);

	if (*GetParam().next != '\0') {
		EXPECT_EQ(TextOf(moved), GetParam().next);
	}
	EXPECT_TRUE(HasFocus(FieldNamed(window, GetParam().nextFocus)));
}

INSTANTIATE_TEST_SUITE_P(Windows, AutomaticMoveTest, ::testing::ValuesIn(kMoves), CaseName());

class NesCaretTest : public MadeWindowTest {
protected:
	void SetUp() override { Show(Makes<Nes>(kFrame)); }

	BTextControl* Field(const char* name) { return FieldNamed(window, name); }
};

TEST_F(NesCaretTest, TabSelectsAFullFieldAndLeavesOneWithRoomAtItsEnd)
{
	TypeKeys(Field("gg1"), "TILPGZ");

	PressKey(window, Qt::Key_Tab);
	EXPECT_EQ(CaretOf(Field("hc1")), (Caret{"1234", 4}));
	PressKey(window, Qt::Key_Tab);
	EXPECT_EQ(CaretOf(Field("hc2")), (Caret{"", 0}));
	PressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
	PressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
	EXPECT_EQ(CaretOf(Field("gg1")), (Caret{"", 6}));

	TypeKeys(nullptr, "X");
	EXPECT_EQ(TextOf(Field("gg1")), "TILPGZX");
}

TEST_F(NesCaretTest, AClickPlacesTheCaretWhereItLands)
{
	TypeKeys(Field("hc1"), "1234");
	QLineEdit* edit = kit_testing::LineEditOf(Field("hc1"));

	QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(CaretOf(Field("hc1")), (Caret{"", 0}));
}

}  // namespace
