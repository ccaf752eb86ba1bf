// The SNES window as the user drives it: keys typed one at a time into the real fields and
// clicks on its buttons, the cascade left to run through the window's own queue, then the four
// fields and the message area read back.
#include <Application.h>
#include <TextView.h>
#include <Window.h>

#include <QApplication>

#include <string>
#include <vector>

#include "AppTesting.h"
#include "GGWin.h"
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
	*out << '"' << shown.gg1 << "\" \"" << shown.gg2 << "\" \"" << shown.hc1 << "\" \""
		<< shown.hc2 << "\" \"" << shown.message << '"';
}

// The message area: the one text view among the background view's children (each field
// holds a text view of its own, one level further down).
std::string MessageOf(BWindow* window)
{
	window->Lock();
	std::string text;
	BView* background = window->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren(); i++) {
		if (auto* area = dynamic_cast<BTextView*>(background->ChildAt(i)))
			text = area->Text();
	}
	window->Unlock();
	return text;
}

bool Hidden(BWindow* window)
{
	window->Lock();
	bool hidden = window->IsHidden();
	window->Unlock();
	return hidden;
}

// Clicks the field unless it has the focus already, then types one key at a time ('\b' is
// Backspace), letting each cascade come to rest before the next key.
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

class SnesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
		snes = new Snes(BRect(200, 200, 470, 300), owner, 'qsne');
		snes->Show();
		ASSERT_TRUE(kit_testing::Settle());
	}

	void TearDown() override
	{
		snes->Lock();
		snes->Quit();
		owner->Lock();
		owner->Quit();
		ASSERT_TRUE(kit_testing::Settle());
	}

	BTextControl* Field(const char* name) { return FieldNamed(snes, name); }

	Shown Now()
	{
		return {TextOf(Field("gg1")), TextOf(Field("gg2")), TextOf(Field("hc1")),
			TextOf(Field("hc2")), MessageOf(snes)};
	}

	void Press(const char* label) { Click(ControlLabelled(snes, label)); }

	BWindow* owner = nullptr;
	Snes* snes = nullptr;
};

struct Step {
	const char* field;  // clicked before typing; nullptr types where the focus is
	const char* keys;
	Shown expected;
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
	{"LowerCaseCodeEndsInDashes", {
		{"gg1", "c5ae", {"c5ae", "", "", "", kNoMessages}, "gg2"},
		{nullptr, "1d6d", {"----", "----", "------", "--", kNoMessages}, "gg2"},
	}},
	{"LowerCaseHexEndsInDashes", {
		{"hc1", "4A7F00", {"", "", "4A7F00", "", kNoMessages}, "hc2"},
		{nullptr, "AA", {"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}, "hc2"},
		{nullptr, "\ba", {"----", "----", "------", "--", kNoMessages}, "hc2"},
	}},
};

class SnesTypingTest : public SnesTest, public ::testing::WithParamInterface<Scenario> {
};

TEST_P(SnesTypingTest, ConvertsLive)
{
	int stepNumber = 0;
	for (const Step& step : GetParam().steps) {
		SCOPED_TRACE("step " + std::to_string(++stepNumber) + ": \"" + step.keys + '"');
		TypeKeys(step.field != nullptr ? Field(step.field) : nullptr, step.keys);
		EXPECT_EQ(Now(), step.expected);
		EXPECT_TRUE(HasFocus(Field(step.focus)));
	}
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesTypingTest, ::testing::ValuesIn(kScenarios),
	[](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

struct AddressCase {
	const char* address;
	const char* value;
	const char* message;
};

void PrintTo(const AddressCase& address, std::ostream* out)
{
	*out << address.address << ':' << address.value;
}

class SnesAddressCheckTest : public SnesTest,
	public ::testing::WithParamInterface<AddressCase> {
};

// The message area first shows a button's complaint, so every row shows that the check
// replaced it. The value is typed first, so that the address's last digit converts.
TEST_P(SnesAddressCheckTest, FollowsEveryConversion)
{
	Press("Show 32k");
	ASSERT_EQ(MessageOf(snes), "Hex code must be complete.");

	TypeKeys(Field("hc2"), GetParam().value);
	TypeKeys(Field("hc1"), GetParam().address);

	EXPECT_EQ(MessageOf(snes), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesAddressCheckTest, ::testing::Values(
	AddressCase{"4A7F00", "AA", kHiRomOnly},
	AddressCase{"7E0000", "12", kNotInRom},
	AddressCase{"7F8000", "12", kNotInRom},
	AddressCase{"001234", "56", kNotInRom},
	AddressCase{"BF7FFF", "56", kNotInRom},
	AddressCase{"F08000", "12", kHiRomOnly},
	AddressCase{"C00000", "12", kHiRomOnly},
	AddressCase{"008000", "12", kNoMessages},
	AddressCase{"EF8000", "12", kNoMessages}),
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
	{"LowerCaseDigit", "4a7f00", "AA", "Show 32k", "Error in hex code."},
};

class SnesButtonTest : public SnesTest, public ::testing::WithParamInterface<ButtonCase> {
};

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

INSTANTIATE_TEST_SUITE_P(Snes, SnesButtonTest, ::testing::ValuesIn(kButtonCases),
	[](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(SnesTest, ClearEmptiesTheFieldsAndTheMessages)
{
	TypeKeys(Field("hc1"), "4A7F00AA");
	ASSERT_EQ(Now(), (Shown{"CC5D", "2D48", "4A7F00", "AA", kHiRomOnly}));

	Press("Clear");

	EXPECT_EQ(Now(), (Shown{"", "", "", "", kNoMessages}));
}

// Opened and closed through the launcher, which learns of the closing and can open the next.
class SnesLauncherTest : public ::testing::TestWithParam<void (*)(BWindow*)> {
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
		launcher->PostMessage('shsn');
		EXPECT_TRUE(kit_testing::Settle());
		return WindowTitled("Snes");
	}

	GGWin* launcher = nullptr;
};

TEST_P(SnesLauncherTest, ClosingShowsLauncherAndNextWindowStartsEmpty)
{
	BWindow* snes = Open();
	ASSERT_NE(snes, nullptr);
	EXPECT_TRUE(Hidden(launcher));
	TypeKeys(FieldNamed(snes, "hc1"), "4A7F00AA");

	GetParam()(snes);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Snes"), nullptr);
	EXPECT_FALSE(Hidden(launcher));
	BWindow* next = Open();
	ASSERT_NE(next, nullptr);
	for (const char* name : {"gg1", "gg2", "hc1", "hc2"})
		EXPECT_EQ(TextOf(FieldNamed(next, name)), "") << name;
	EXPECT_EQ(MessageOf(next), kNoMessages);
}

INSTANTIATE_TEST_SUITE_P(Snes, SnesLauncherTest,
	::testing::Values(
		[](BWindow* snes) { Click(ControlLabelled(snes, "Close")); },
		[](BWindow* snes) { kit_testing::WidgetOf(snes)->close(); }),
	[](const ::testing::TestParamInfo<void (*)(BWindow*)>& info) {
		return info.index == 0 ? "CloseButton" : "CloseBox";
	});

}  // namespace
