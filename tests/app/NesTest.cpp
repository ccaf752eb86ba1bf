// SPDX-License-Identifier: MIT
// The NES window as the user drives it: keys typed one at a time into the real fields, the
// cascade left to run through the window's own queue, then the four fields read back.
#include <string>
#include <vector>

#include "AppTesting.h"
#include "Nes.h"

using namespace app_testing;

namespace {

// The four members are all strings and the scenario rows fill them by position, so a change of
// their order would still compile but shift every expected value. {"TILPGX", "1234", "", "5E"}
// expects an empty hc2 and 5E in hc3.
struct Fields {
	std::string gg1, hc1, hc2, hc3;
	// Compares all four texts exactly, letter case included: "5e" typed into hc3 has to read back
	// as "5E".
	bool operator==(const Fields&) const = default;
};

// GoogleTest finds this through the namespace of Fields, so the two must stay together. The quotes
// keep an empty field visible in a failure message.
void PrintTo(const Fields& fields, std::ostream* out)
{
	*out << '"' << fields.gg1 << "\" \"" << fields.hc1 << "\" \"" << fields.hc2 << "\" \""
		 << fields.hc3 << '"';
}

using Step = TypingStep<Fields>;

// clang-format off
const Scenario<Step> kScenarios[] = {
	{"SixLetterCode", {
		{"gg1", "TILPGZ", {"TILPGZ", "1234", "", "56"}, "gg1"},
	}},
	{"EightLettersRewrittenAtSixAndBackAtEight", {
		{"gg1", "TIUPG", {"TIUPG", "", "", ""}, "gg1"},
		{nullptr, "X", {"TILPGX", "1234", "", "5E"}, "gg1"},
		{nullptr, "A", {"TILPGXA", "1234", "", "5E"}, "gg1"},
		{nullptr, "Y", {"TIUPGXAY", "1234", "78", "56"}, "gg1"},
	}},
	{"ThirdLetterOfSixCorrected", {
		{"gg1", "TIUPGZ", {"TILPGZ", "1234", "", "56"}, "gg1"},
	}},
	{"DeletingBackToSixAndFiveLetters", {
		{"gg1", "TIUPGXAY", {"TIUPGXAY", "1234", "78", "56"}, "gg1"},
		{nullptr, "\b", {"TIUPGXA", "1234", "78", "56"}, "gg1"},
		{nullptr, "\b", {"TILPGX", "1234", "", "5E"}, "gg1"},
		{nullptr, "\b", {"TILPG", "1234", "", "5E"}, "gg1"},
	}},
	{"BadLetterInSixLetters", {
		{"gg1", "TILPGB", {"------", "----", "", "--"}, "gg1"},
	}},
	{"LowerCaseLettersGoInUpperCase", {
		{"gg1", "tilpGz", {"TILPGZ", "1234", "", "56"}, "gg1"},
	}},
	{"BadLetterInEightLetters", {
		{"gg1", "TILPGXAQ", {"--------", "----", "--", "--"}, "gg1"},
	}},
	{"LowerCaseHexWithoutCompare", {
		{"hc1", "1234", {"", "1234", "", ""}, "hc2"},
		{"hc3", "5e", {"TILPGX", "1234", "", "5E"}, "hc3"},
	}},
	{"LowerCaseHexWithCompare", {
		{"hc1", "1234", {"", "1234", "", ""}, "hc2"},
		{nullptr, "78", {"", "1234", "78", ""}, "hc3"},
		{nullptr, "5e", {"TIUPGXAN", "1234", "78", "5E"}, "hc3"},
	}},
	{"HexToCodeWithTheFocusMoves", {
		{"hc1", "1234", {"", "1234", "", ""}, "hc2"},
		{"hc3", "56", {"TILPGZ", "1234", "", "56"}, "hc3"},
		{"hc2", "7", {"TILPGZ", "1234", "7", "56"}, "hc2"},
		{nullptr, "8", {"TIUPGXAY", "1234", "78", "56"}, "hc2"},
		{nullptr, "\b", {"TIUPGXAY", "1234", "7", "56"}, "hc2"},
		{nullptr, "\b", {"TILPGZ", "1234", "", "56"}, "hc2"},
	}},
	{"CompareFirstWhileAddressIncomplete", {
		{"hc2", "78", {"", "", "78", ""}, "hc3"},
		{"hc1", "12", {"", "12", "78", ""}, "hc1"},
	}},
	{"NoFocusMoveWhenComplete", {
		{"hc3", "56", {"", "", "", "56"}, "hc3"},
		{"hc1", "1234", {"TILPGZ", "1234", "", "56"}, "hc1"},
	}},
};
// clang-format on

class NesTest : public ConverterWindowTest<Nes>,
				public ::testing::WithParamInterface<Scenario<Step>> {
protected:
	NesTest() : ConverterWindowTest(BRect(200, 200, 470, 280)) {}

	// The order of the reads must match the order of the members in Fields.
	Fields Shown()
	{
		return {TextOf(Field("gg1")), TextOf(Field("hc1")), TextOf(Field("hc2")),
			TextOf(Field("hc3"))};
	}
};

// Steps of one scenario build on each other: after TIUPGXAY, the first backspace leaves the hex
// fields alone, and the second leaves six letters, which become TILPGX with hc2 emptied and hc3 at
// 5E.
TEST_P(NesTest, TypingConvertsLive)
{
	CheckSteps(GetParam().steps, [this] { return Shown(); });
}

INSTANTIATE_TEST_SUITE_P(Nes, NesTest, ::testing::ValuesIn(kScenarios), CaseName());

// Shares the fixture but runs without a parameter, so GetParam() must not be called here.
TEST_F(NesTest, ClearEmptiesEveryField)
{
	// Eight letters are needed to fill hc2 too; a six-letter code leaves it empty.
	TypeKeys(Field("gg1"), "TIUPGXAY");
	// Stops here if the fields never filled, since the check after Clear would then prove nothing.
	// The parentheses keep the macro from splitting at the commas.
	ASSERT_EQ(Shown(), (Fields{"TIUPGXAY", "1234", "78", "56"}));

	Click(ControlLabelled(window, "Clear"));

	EXPECT_EQ(Shown(), (Fields{}));
}

}  // namespace
