// The Genesis window as the user drives it: keys typed one at a time into the real fields, the
// cascade left to run through the window's own queue, then the four fields read back.
#include <Application.h>
#include <Window.h>

#include <QApplication>

#include <string>
#include <vector>

#include "AppTesting.h"
#include "GGWin.h"
#include "Genesis.h"

using namespace app_testing;

namespace {

struct Fields {
	std::string gg1, gg2, hc1, hc2;
	bool operator==(const Fields&) const = default;
};

void PrintTo(const Fields& fields, std::ostream* out)
{
	*out << '"' << fields.gg1 << "\" \"" << fields.gg2 << "\" \"" << fields.hc1 << "\" \""
		<< fields.hc2 << '"';
}

bool Hidden(BWindow* window)
{
	window->Lock();
	bool hidden = window->IsHidden();
	window->Unlock();
	return hidden;
}

// Clicks the field unless it has the focus already, then types one key at a time ('\b' is
// Backspace) at the end of its text, letting each cascade come to rest before the next key.
void TypeKeys(BTextControl* field, const char* keys)
{
	if (field != nullptr && !HasFocus(field)) {
		QTest::mouseClick(kit_testing::LineEditOf(field), Qt::LeftButton);
		ASSERT_TRUE(kit_testing::Settle());
		QTest::keyClick(kit_testing::LineEditOf(field), Qt::Key_End);
		ASSERT_TRUE(kit_testing::Settle());
	}
	for (const char* key = keys; *key != '\0'; key++) {
		QWidget* focused = QApplication::focusWidget();
		ASSERT_NE(focused, nullptr);
		QTest::keyClick(focused, *key);
		ASSERT_TRUE(kit_testing::Settle());
	}
}

struct Step {
	const char* field;  // clicked before typing; nullptr types where the focus is
	const char* keys;
	Fields expected;
	const char* focus;  // the field that has the focus afterwards
};

struct Scenario {
	const char* name;
	std::vector<Step> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out)
{
	*out << scenario.name;
}

const Scenario kScenarios[] = {
	{"CodeToHex", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "CR4F", {"VEVT", "CR4F", "012345", "6789"}, "gg2"},
	}},
	{"HexToCode", {
		{"hc1", "012345", {"", "", "012345", ""}, "hc2"},
		{nullptr, "6789", {"VEVT", "CR4F", "012345", "6789"}, "hc2"},
	}},
	{"SecondHalfFirstThenNoFocusMove", {
		{"gg2", "CR4F", {"", "CR4F", "", ""}, "gg2"},
		{"gg1", "VEVT", {"VEVT", "CR4F", "012345", "6789"}, "gg1"},
	}},
	{"ValueFirstThenNoFocusMove", {
		{"hc2", "6789", {"", "", "", "6789"}, "hc2"},
		{"hc1", "012345", {"VEVT", "CR4F", "012345", "6789"}, "hc1"},
	}},
	{"IncompleteSidesKeepTheOtherSide", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "CR4F", {"VEVT", "CR4F", "012345", "6789"}, "gg2"},
		{nullptr, "\b", {"VEVT", "CR4", "012345", "6789"}, "gg2"},
		{"hc1", "\b", {"VEVT", "CR4", "01234", "6789"}, "hc1"},
	}},
	{"DashInTheSecondHalf", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "-CR4", {"----", "----", "------", "----"}, "gg2"},
	}},
	{"SymbolOutsideTheAlphabet", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "CR4U", {"----", "----", "------", "----"}, "gg2"},
	}},
	{"LowerCaseSymbol", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "CR4f", {"----", "----", "------", "----"}, "gg2"},
	}},
	{"LowerCaseHexDigit", {
		{"hc1", "012345", {"", "", "012345", ""}, "hc2"},
		{nullptr, "678a", {"----", "----", "------", "----"}, "hc2"},
	}},
};

class GenesisTest : public ::testing::TestWithParam<Scenario> {
protected:
	void SetUp() override
	{
		owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
		genesis = new Genesis(BRect(200, 200, 470, 280), owner, 'qsne');
		genesis->Show();
		ASSERT_TRUE(kit_testing::Settle());
	}

	void TearDown() override
	{
		genesis->Lock();
		genesis->Quit();
		owner->Lock();
		owner->Quit();
		ASSERT_TRUE(kit_testing::Settle());
	}

	BTextControl* Field(const char* name) { return FieldNamed(genesis, name); }

	Fields Shown()
	{
		return {TextOf(Field("gg1")), TextOf(Field("gg2")), TextOf(Field("hc1")),
			TextOf(Field("hc2"))};
	}

	BWindow* owner = nullptr;
	Genesis* genesis = nullptr;
};

TEST_P(GenesisTest, TypingConvertsLive)
{
	int stepNumber = 0;
	for (const Step& step : GetParam().steps) {
		SCOPED_TRACE("step " + std::to_string(++stepNumber) + ": \"" + step.keys + '"');
		TypeKeys(step.field != nullptr ? Field(step.field) : nullptr, step.keys);
		EXPECT_EQ(Shown(), step.expected);
		EXPECT_TRUE(HasFocus(Field(step.focus)));
	}
}

INSTANTIATE_TEST_SUITE_P(Genesis, GenesisTest, ::testing::ValuesIn(kScenarios),
	[](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST_F(GenesisTest, ClearEmptiesEveryField)
{
	TypeKeys(Field("gg1"), "VEVTCR4F");
	ASSERT_EQ(Shown(), (Fields{"VEVT", "CR4F", "012345", "6789"}));

	Click(ControlLabelled(genesis, "Clear"));

	EXPECT_EQ(Shown(), (Fields{}));
}

// Opened and closed through the launcher, which learns of the closing and can open the next.
class GenesisLauncherTest : public ::testing::TestWithParam<void (*)(BWindow*)> {
protected:
	void SetUp() override
	{
		launcher = new GGWin(BRect(200, 200, 530, 280));
		launcher->Show();
		ASSERT_TRUE(kit_testing::Settle());
	}

	void TearDown() override
	{
		while (be_app->CountWindows() > 0) {
			BWindow* window = be_app->WindowAt(be_app->CountWindows() - 1);
			window->Lock();
			window->Quit();
			ASSERT_TRUE(kit_testing::Settle());
		}
	}

	BWindow* Open()
	{
		launcher->PostMessage('shge');
		EXPECT_TRUE(kit_testing::Settle());
		return WindowTitled("Genesis");
	}

	GGWin* launcher = nullptr;
};

TEST_P(GenesisLauncherTest, ClosingShowsLauncherAndNextWindowStartsEmpty)
{
	BWindow* genesis = Open();
	ASSERT_NE(genesis, nullptr);
	EXPECT_TRUE(Hidden(launcher));
	TypeKeys(FieldNamed(genesis, "gg1"), "VEVTCR4F");

	GetParam()(genesis);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Genesis"), nullptr);
	EXPECT_FALSE(Hidden(launcher));
	BWindow* next = Open();
	ASSERT_NE(next, nullptr);
	for (const char* name : {"gg1", "gg2", "hc1", "hc2"})
		EXPECT_EQ(TextOf(FieldNamed(next, name)), "") << name;
}

INSTANTIATE_TEST_SUITE_P(Genesis, GenesisLauncherTest,
	::testing::Values(
		[](BWindow* genesis) { Click(ControlLabelled(genesis, "Close")); },
		[](BWindow* genesis) { kit_testing::WidgetOf(genesis)->close(); }),
	[](const ::testing::TestParamInfo<void (*)(BWindow*)>& info) {
		return info.index == 0 ? "CloseButton" : "CloseBox";
	});

}  // namespace
