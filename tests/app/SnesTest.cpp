// SPDX-License-Identifier: MIT
// The SNES window as the user drives it: keys typed one at a time into the real fields and
// clicks on its buttons, the cascade left to run through the window's own queue, then the four
// fields and the message area read back.
#include <TextView.h>

#include <string>
#include <vector>

#include "AppTesting.h"
#include "Snes.h"

using namespace app_testing;

namespace {

constexpr const char* kNoMessages = "No messages.";
constexpr const char* kNotInRom = "Critical: Address is not within ROM range.";
constexpr const char* kHiRomOnly = "Minor: Address is HiROM only.";

struct Shown {
	std::string gg1, gg2, hc1, hc2, message;
	bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
	*out << '"' << shown.gg1 << "\" \"" << shown.gg2 << "\" \"" << shown.hc1 << "\" \"" << shown.hc2
		 << "\" \"" << shown.message << '"';
}

// The message area: the one text view that is not a field's own.
std::string MessageOf(BWindow* window)
{
	auto* area = static_cast<BTextView*>(ViewWhere(window, [](BView* view) {
		return dynamic_cast<BTextView*>(view) != nullptr &&
			dynamic_cast<BTextControl*>(view->Parent()) == nullptr;
	}));
	if (area == nullptr)
		return "";
	window->Lock();
	std::string text = area->Text();
	window->Unlock();
	return text;
}

class SnesTest : public ConverterWindowTest<Snes> {
protected:
	SnesTest() : ConverterWindowTest(BRect(200, 200, 470, 300)) {}

	Shown Now()
	{
		return {TextOf(Field("gg1")), TextOf(Field("gg2")), TextOf(Field("hc1")),
			TextOf(Field("hc2")), MessageOf(window)};
	}

	void Press(const char* label) { Click(ControlLabelled(window, label)); }
};

using Step = TypingStep<Shown>;

// clang-format off
const Scenario<Step> kScenarios[] = {
	{"CodeToHex", {
		{"gg1", "C5AE", {"C5AE", "", "", "", kNoMessages}, "gg2"},
		{nullptr, "1D6D", {"C5AE", "1D6D", "80C1F2", "A7", kNoMessages}, "gg2"},
	}},
	{"SecondHalfFirstConvertsNothing", {
		{"gg1", "C5A", {"C5A", "", "", "", kNoMessages}, "gg1"},
		{"gg2", "1D6D", {"C5A", "1D6D", "", "", kNoMessages}, "gg2"},
		{"gg1", "E", {"C5AE", "1D6D", "80C1F2", "A7", kNoMessages}, "gg1"},
	}},
	{"HexToCodeWithTheAddressCheck", {
		{"hc1", "4A7F00", {"", "", "4A7F00", "", kNoMessages}, "hc2"},
		{nullptr, "AA", {"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}, "hc2"},
	}},
	{"ValueFirstConvertsNothingThenNoFocusMove", {
		{"hc2", "A7", {"", "", "", "A7", kNoMessages}, "hc2"},
		{"hc1", "80C1F2", {"C5AE", "1D6D", "80C1F2", "A7", kNoMessages}, "hc1"},
	}},
	// Starting from an address check, so that its end on "No messages." is seen.
	{"UnconvertibleCodeEndsInDashes", {
		{"gg1", "CC5D", {"CC5D", "", "", "", kNoMessages}, "gg2"},
		{nullptr, "2D48", {"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}, "gg2"},
		{nullptr, "\bG", {"----", "----", "------", "--", kNoMessages}, "gg2"},
	}},
	{"LowerCaseCodeGoesInUpperCase", {
		{"gg1", "c5ae", {"C5AE", "", "", "", kNoMessages}, "gg2"},
		{nullptr, "1d6d", {"C5AE", "1D6D", "80C1F2", "A7", kNoMessages}, "gg2"},
	}},
	{"LowerCaseHexGoesInUpperCase", {
		{"hc1", "4a7f00", {"", "", "4A7F00", "", kNoMessages}, "hc2"},
		{nullptr, "aa", {"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}, "hc2"},
	}},
};
// clang-format on

class SnesTypingTest : public SnesTest, public ::testing::WithParamInterface<Scenario<Step>> {};

TEST_P(SnesTypingTest, ConvertsLive)
{
	CheckSteps(GetParam().steps, [this] { return Now(); });
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesTypingTest, ::testing::ValuesIn(kScenarios), CaseName());

struct AddressCase {
	const char* address;
	const char* value;
	const char* message;
};

void PrintTo(const AddressCase& address, std::ostream* out)
{
	*out << address.address << ':' << address.value;
}

class SnesAddressCheckTest : public SnesTest, public ::testing::WithParamInterface<AddressCase> {};

// The message area first shows a button's complaint, so every row shows that the check
// replaced it. The value is typed first, so that the address's last digit converts.
TEST_P(SnesAddressCheckTest, FollowsEveryConversion)
{
	Press("Show 32k");
	ASSERT_EQ(MessageOf(window), "Hex code must be complete.");

	TypeKeys(Field("hc2"), GetParam().value);
	TypeKeys(Field("hc1"), GetParam().address);

	EXPECT_EQ(MessageOf(window), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesAddressCheckTest,
	::testing::Values(AddressCase{"4A7F00", "AA", kHiRomOnly},
		AddressCase{"7E0000", "12", kNotInRom}, AddressCase{"7F8000", "12", kNotInRom},
		AddressCase{"001234", "56", kNotInRom}, AddressCase{"BF7FFF", "56", kNotInRom},
		AddressCase{"F08000", "12", kHiRomOnly}, AddressCase{"C00000", "12", kHiRomOnly},
		AddressCase{"008000", "12", kNoMessages}, AddressCase{"EF8000", "12", kNoMessages}),
	[](const ::testing::TestParamInfo<AddressCase>& info) {
		return std::string(info.param.address);
	});

struct ButtonCase {
	const char* name;
	const char* address;  // typed first
	const char* value;
	const char* button;
	const char* message;
};

void PrintTo(const ButtonCase& button, std::ostream* out)
{
	*out << button.name;
}

const ButtonCase kButtonCases[] = {
	{"AlreadyIn32k", "80C1F2", "A7", "Show 32k", "Code is already in 32K range."},
	{"To64k", "80C1F2", "A7", "Show 64k", "C50E-5D6D\nC041F2:A7"},
	{"LowerHalfTo32k", "4A7F00", "AA", "Show 32k", "CCED-A0F7\n14FF00:AA"},
	{"UpperHalfTo32k", "C0C1F2", "A7", "Show 32k", "C5AE-1D60\n81C1F2:A7"},
	{"AlreadyIn64k", "4A7F00", "AA", "Show 64k", "Code is already in 64K range."},
	{"Bank7ENotIn32k", "7E0000", "AA", "Show 32k", "Address has no 32K range equivalent."},
	{"Bank61NotIn32k", "618000", "AA", "Show 32k", "Address has no 32K range equivalent."},
	{"LowerHalfOfEvenBankNotIn64k", "001234", "56", "Show 64k",
		"Address has no 64K range equivalent."},
	{"ValueMissing", "4A7F00", "", "Show 32k", "Hex code must be complete."},
	{"AddressShort", "4A7F0", "AA", "Show 64k", "Hex code must be complete."},
	// The cascade has turned the lower-case entry into dashes by the time the button looks.
	{"NonHexDigit", "4G7F00", "AA", "Show 32k", "Error in hex code."},
	{"LowerCaseDigitTypedInUpperCase", "4a7f00", "aA", "Show 32k", "CCED-A0F7\n14FF00:AA"},
};

class SnesButtonTest : public SnesTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SnesButtonTest, ShowsInTheMessageAreaOnly)
{
	TypeKeys(Field("hc1"), GetParam().address);
	TypeKeys(Field("hc2"), GetParam().value);
	const Shown before = Now();

	Press(GetParam().button);

	Shown expected = before;
	expected.message = GetParam().message;
	EXPECT_EQ(Now(), expected);
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesButtonTest, ::testing::ValuesIn(kButtonCases), CaseName());

TEST_F(SnesTest, ClearEmptiesTheFieldsAndTheMessages)
{
	TypeKeys(Field("hc1"), "4A7F00AA");
	ASSERT_EQ(Now(), (Shown{"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}));

	Press("Clear");

	EXPECT_EQ(Now(), (Shown{"", "", "", "", kNoMessages}));
}

// Opened and closed through the launcher, which learns of the closing and can open the next.
class SnesLauncherTest : public LauncherWindowTest, public ::testing::WithParamInterface<CloseWay> {
protected:
	// The launcher's SNES button shows no label, only its text drawn down the button.
	BWindow* Open() { return OpenWith(ControlSending(launcher, 'shsn'), "Snes"); }
};

TEST_P(SnesLauncherTest, ClosingShowsLauncherAndNextWindowStartsEmpty)
{
	BWindow* snes = Open();
	ASSERT_NE(snes, nullptr);
	EXPECT_TRUE(Hidden(launcher));
	TypeKeys(FieldNamed(snes, "hc1"), "4A7F00AA");

	GetParam().close(snes);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Snes"), nullptr);
	EXPECT_FALSE(Hidden(launcher));
	BWindow* next = Open();
	ASSERT_NE(next, nullptr);
	for (const char* name : {"gg1", "gg2", "hc1", "hc2"})
		EXPECT_EQ(TextOf(FieldNamed(next, name)), "") << name;
	EXPECT_EQ(MessageOf(next), kNoMessages);
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesLauncherTest, ::testing::ValuesIn(kCloseWays), CaseName());

}  // namespace
