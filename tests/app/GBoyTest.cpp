// SPDX-License-Identifier: MIT
// The Game Boy/Game Gear window as the user drives it: keys typed one at a time into the real
// fields and clicks on its radio buttons, the cascade left to run through the window's own
// queue, then the seven fields read back.
#include <string>
#include <vector>

#include "AppTesting.h"
#include "GBoy.h"

using namespace app_testing;

namespace {

struct Fields {
	std::string gg1, gg2, gg3, hc1, hc2, hc3, xorDigit;
	bool operator==(const Fields&) const = default;
};

void PrintTo(const Fields& fields, std::ostream* out)
{
	*out << '"' << fields.gg1 << "\" \"" << fields.gg2 << "\" \"" << fields.gg3 << "\" \""
		 << fields.hc1 << "\" \"" << fields.hc2 << "\" \"" << fields.hc3 << "\" \""
		 << fields.xorDigit << '"';
}

// The value field and the XOR digit field are both named "hc3"; "xor" names the second.
BTextControl* GBoyField(BWindow* window, const char* name)
{
	if (std::string(name) == "xor")
		return FieldNamed(window, "hc3", 1);
	return FieldNamed(window, name);
}

Fields Shown(BWindow* window)
{
	return {TextOf(GBoyField(window, "gg1")), TextOf(GBoyField(window, "gg2")),
		TextOf(GBoyField(window, "gg3")), TextOf(GBoyField(window, "hc1")),
		TextOf(GBoyField(window, "hc2")), TextOf(GBoyField(window, "hc3")),
		TextOf(GBoyField(window, "xor"))};
}

struct Step {
	const char* target;  // the field clicked before typing (nullptr: where the focus is), or
						 // with no keys the label of the radio button clicked
	const char* keys;
	Fields expected;
	const char* focus;  // the field that has the focus afterwards; nullptr after a click
};

constexpr const char* kGameBoy = "Game Boy";
constexpr const char* kGameGear = "Game Gear";

// clang-format off
const Scenario<Step> kScenarios[] = {
	{"GameGearSixLetters", {
		{kGameGear, nullptr, {"", "", "", "", "", "", "8"}, nullptr},
		{"gg1", "01A", {"01A", "", "", "", "", "", "8"}, "gg2"},
		{nullptr, "2B5", {"01A", "2B5", "", "AA2B", "", "01", "8"}, "gg3"},
	}},
	{"GameBoySixLettersRaisesTheSixth", {
		{"gg1", "01A", {"01A", "", "", "", "", "", "8"}, "gg2"},
		{nullptr, "2B5", {"01A", "2BD", "", "2A2B", "", "01", "8"}, "gg3"},
	}},
	// The compare value and the new XOR digit queue behind each other: the compare value
	// first converts back with the old digit, then the digit converts again.
	{"GameGearNineLettersThroughTheXorDigit", {
		{kGameGear, nullptr, {"", "", "", "", "", "", "8"}, nullptr},
		{"gg1", "01A2B5", {"01A", "2B5", "", "AA2B", "", "01", "8"}, "gg3"},
		{nullptr, "C3", {"01A", "2B5", "C3", "AA2B", "", "01", "8"}, "gg3"},
		{nullptr, "D", {"01A", "2B5", "C3D", "AA2B", "C9", "01", "F"}, "gg3"},
	}},
	{"GameGearNineCharacterHexThenXorDigit", {
		{kGameGear, nullptr, {"", "", "", "", "", "", "8"}, nullptr},
		{"hc1", "AA2B", {"", "", "", "AA2B", "", "", "8"}, "hc2"},
		{nullptr, "C9", {"", "", "", "AA2B", "C9", "", "8"}, "hc3"},
		{nullptr, "01", {"01A", "2B5", "C4D", "AA2B", "C9", "01", "8"}, "gg3"},
		{"xor", "\b", {"01A", "2B5", "C4D", "AA2B", "C9", "01", ""}, "xor"},
		{nullptr, "F", {"01A", "2B5", "C3D", "AA2B", "C9", "01", "F"}, "xor"},
	}},
	{"CompareFieldPicksTheCodeLength", {
		{kGameGear, nullptr, {"", "", "", "", "", "", "8"}, nullptr},
		{"gg1", "01A2B5C3D", {"01A", "2B5", "C3D", "AA2B", "C9", "01", "F"}, "gg3"},
		{"hc2", "\b", {"01A", "2B5", "C3D", "AA2B", "C", "01", "F"}, "hc2"},
		{nullptr, "\b", {"01A", "2B5", "", "AA2B", "", "01", "F"}, "hc2"},
	}},
	// The rewritten second group moves the focus on to the third.
	{"GameBoyAddressFrom8000Reduced", {
		{"hc1", "C1A2", {"", "", "", "C1A2", "", "", "8"}, "hc2"},
		{"hc3", "B3", {"B31", "A2B", "", "41A2", "", "B3", "8"}, "gg3"},
	}},
	{"GameGearRejectedSixthLetter", {
		{kGameGear, nullptr, {"", "", "", "", "", "", "8"}, nullptr},
		{"gg1", "01A2B3", {"---", "---", "", "----", "", "--", "8"}, "gg3"},
	}},
	{"EmptiedXorDigitEndsInDashes", {
		{"xor", "\b", {"", "", "", "", "", "", ""}, "xor"},
		{"hc1", "AA2B", {"", "", "", "AA2B", "", "", ""}, "hc2"},
		{nullptr, "C9", {"", "", "", "AA2B", "C9", "", ""}, "hc3"},
		{nullptr, "01", {"---", "---", "---", "----", "--", "--", "-"}, "gg3"},
	}},
	{"SwitchingTheConsoleConvertsNothing", {
		{"gg1", "01A2B5", {"01A", "2BD", "", "2A2B", "", "01", "8"}, "gg3"},
		{kGameGear, nullptr, {"01A", "2BD", "", "2A2B", "", "01", "8"}, nullptr},
		{"gg2", "\b5", {"01A", "2B5", "", "AA2B", "", "01", "8"}, "gg3"},
		{kGameBoy, nullptr, {"01A", "2B5", "", "AA2B", "", "01", "8"}, nullptr},
	}},
};
// clang-format on

class GBoyTest : public ConverterWindowTest<GBoy>,
				 public ::testing::WithParamInterface<Scenario<Step>> {
protected:
	GBoyTest() : ConverterWindowTest(BRect(200, 200, 470, 280)) {}
};

TEST_P(GBoyTest, TypingConvertsLive)
{
	int stepNumber = 0;
	for (const Step& step : GetParam().steps) {
		SCOPED_TRACE("step " + std::to_string(++stepNumber) + ": " +
			(step.keys != nullptr ? '"' + std::string(step.keys) + '"' : step.target));
		if (step.keys == nullptr)
			Click(ControlLabelled(window, step.target));
		else
			TypeKeys(step.target != nullptr ? GBoyField(window, step.target) : nullptr, step.keys);
		EXPECT_EQ(Shown(window), step.expected);
		if (step.focus != nullptr) {
			EXPECT_TRUE(HasFocus(GBoyField(window, step.focus)));
		}
	}
}

INSTANTIATE_TEST_SUITE_P(GBoy, GBoyTest, ::testing::ValuesIn(kScenarios), CaseName());

TEST_F(GBoyTest, ClearKeepsTheXorDigit)
{
	Click(ControlLabelled(window, kGameGear));
	TypeKeys(GBoyField(window, "gg1"), "01A2B5C3D");
	ASSERT_EQ(Shown(window), (Fields{"01A", "2B5", "C3D", "AA2B", "C9", "01", "F"}));

	Click(ControlLabelled(window, "Clear"));

	EXPECT_EQ(Shown(window), (Fields{"", "", "", "", "", "", "F"}));
}

// Opened and closed through the launcher, which learns of the closing and can open the next.
class GBoyLauncherTest : public LauncherWindowTest, public ::testing::WithParamInterface<CloseWay> {
protected:
	BWindow* Open() { return OpenWith(ControlLabelled(launcher, "GB/GG"), "Game Boy/Game Gear"); }
};

bool Chosen(BWindow* window, const char* label)
{
	BControl* radio = ControlLabelled(window, label);
	window->Lock();
	bool chosen = radio->Value() == 1;
	window->Unlock();
	return chosen;
}

TEST_P(GBoyLauncherTest, NextWindowStartsEmptyWithTheGameBoyChosen)
{
	BWindow* gboy = Open();
	ASSERT_NE(gboy, nullptr);
	EXPECT_TRUE(Hidden(launcher));
	Click(ControlLabelled(gboy, kGameGear));
	TypeKeys(GBoyField(gboy, "gg1"), "01A2B5C3D");

	GetParam().close(gboy);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Game Boy/Game Gear"), nullptr);
	EXPECT_FALSE(Hidden(launcher));
	BWindow* next = Open();
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(Shown(next), (Fields{"", "", "", "", "", "", "8"}));
	EXPECT_TRUE(Chosen(next, kGameBoy));
	EXPECT_FALSE(Chosen(next, kGameGear));
	// Converted for the Game Boy: the sixth letter is raised by 8.
	TypeKeys(GBoyField(next, "gg1"), "01A2B5");
	EXPECT_EQ(Shown(next), (Fields{"01A", "2BD", "", "2A2B", "", "01", "8"}));
}

INSTANTIATE_TEST_SUITE_P(GBoy, GBoyLauncherTest, ::testing::ValuesIn(kCloseWays), CaseName());

}  // namespace
