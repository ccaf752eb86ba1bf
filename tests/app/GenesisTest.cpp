// SPDX-License-Identifier: MIT
// The Genesis window as the user drives it: keys typed one at a time into the real fields, the
// cascade left to run through the window's own queue, then the four fields read back.
#include <string>
#include <vector>

#include "AppTesting.h"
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

using Step = TypingStep<Fields>;

// clang-format off
const Scenario<Step> kScenarios[] = {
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
	{"LowerCaseSymbolGoesInUpperCase", {
		{"gg1", "VEVT", {"VEVT", "", "", ""}, "gg2"},
		{nullptr, "CR4f", {"VEVT", "CR4F", "012345", "6789"}, "gg2"},
	}},
	{"LowerCaseHexDigitGoesInUpperCase", {
		{"hc1", "012345", {"", "", "012345", ""}, "hc2"},
		{nullptr, "678a", {"VJVT", "CR4F", "012345", "678A"}, "hc2"},
	}},
};
// clang-format on

class GenesisTest : public ConverterWindowTest<Genesis>,
					public ::testing::WithParamInterface<Scenario<Step>> {
protected:
	GenesisTest() : ConverterWindowTest(BRect(200, 200, 470, 280)) {}

	Fields Shown()
	{
		return {TextOf(Field("gg1")), TextOf(Field("gg2")), TextOf(Field("hc1")),
			TextOf(Field("hc2"))};
	}
};

TEST_P(GenesisTest, TypingConvertsLive)
{
	CheckSteps(GetParam().steps, [this] { return Shown(); });
}

INSTANTIATE_TEST_SUITE_P(Genesis, GenesisTest, ::testing::ValuesIn(kScenarios), CaseName());

TEST_F(GenesisTest, ClearEmptiesEveryField)
{
	TypeKeys(Field("gg1"), "VEVTCR4F");
	ASSERT_EQ(Shown(), (Fields{"VEVT", "CR4F", "012345", "6789"}));

	Click(ControlLabelled(window, "Clear"));

	EXPECT_EQ(Shown(), (Fields{}));
}

// Opened and closed through the launcher, which learns of the closing and can open the next.
class GenesisLauncherTest : public LauncherWindowTest,
							public ::testing::WithParamInterface<CloseWay> {
protected:
	// The launcher's Genesis button shows no label, only its text drawn down the button.
	BWindow* Open() { return OpenWith(ControlSending(launcher, 'shge'), "Genesis"); }
};

TEST_P(GenesisLauncherTest, ClosingShowsLauncherAndNextWindowStartsEmpty)
{
	BWindow* genesis = Open();
	ASSERT_NE(genesis, nullptr);
	EXPECT_TRUE(Hidden(launcher));
	TypeKeys(FieldNamed(genesis, "gg1"), "VEVTCR4F");

	GetParam().close(genesis);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Genesis"), nullptr);
	EXPECT_FALSE(Hidden(launcher));
	BWindow* next = Open();
	ASSERT_NE(next, nullptr);
	for (const char* name : {"gg1", "gg2", "hc1", "hc2"})
		EXPECT_EQ(TextOf(FieldNamed(next, name)), "") << name;
}

INSTANTIATE_TEST_SUITE_P(Genesis, GenesisLauncherTest, ::testing::ValuesIn(kCloseWays), CaseName());

}  // namespace
