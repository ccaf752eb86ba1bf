// SPDX-License-Identifier: MIT
// Ctrl+Shift+C in each converter window: one line with the code and the patch in their printed
// forms on the clipboard, and while either is incomplete or dashes nothing copied but a beep, with
// "Copy code and patch" disabled in the fields' context menu.
#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "InterfacePlatform.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

using namespace app_testing;

namespace {

// Put on the clipboard before each test, so that "nothing copied" can be checked by the same
// comparison as a copied line. It must differ from every line a case expects.
constexpr const char* kUntouched = "clipboard left as it was";

// An action names a field and the keys typed into it, or has a null name and the label of a
// control to use. They run in order, and both tests below use the same cases.
struct CopyCase {
	const char* name;
	WindowMaker make;
	std::vector<UserAction> actions;
	const char* copied;  // kUntouched when nothing is to be copied
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const CopyCase& copy, std::ostream* out)
{
	*out << copy.name;
}

const BRect kFrame(200, 200, 470, 280);
const BRect kSnesFrame(200, 200, 470, 300);

// The copied text is the printed form, not what was typed: 1234 becomes 9234 with the top bit set,
// 5e becomes 5E, and the Game Boy code 01A-2B5 comes out as 01A-2BD. In the case with "\b\b", the
// same A7 is typed again after two backspaces; that new conversion is enough to drop the 64K half
// of the line.
const CopyCase kCases[] = {
	{"NesSixLetters", Makes<Nes>(kFrame), {{"gg1", "TILPGZ"}}, "TILPGZ = 9234:56"},
	{"NesEightLetters", Makes<Nes>(kFrame), {{"gg1", "TIUPGXAY"}}, "TIUPGXAY = 9234?78:56"},
	{"NesFromThePatch", Makes<Nes>(kFrame), {{"hc1", "1234"}, {"hc3", "56"}}, "TILPGZ = 9234:56"},
	{"NesIncompleteCode", Makes<Nes>(kFrame), {{"gg1", "TILPG"}}, kUntouched},
	{"NesDashes", Makes<Nes>(kFrame), {{"gg1", "TILPGB"}}, kUntouched},
	{"NesLowerCaseHex", Makes<Nes>(kFrame), {{"hc1", "1234"}, {"hc3", "5e"}}, "TILPGX = 9234:5E"},
	{"Snes", Makes<Snes>(kSnesFrame), {{"gg1", "C5AE"}, {"gg2", "1D6D"}}, "C5AE-1D6D = 80C1F2:A7"},
	{"SnesWithTheOtherLayoutShown", Makes<Snes>(kSnesFrame),
		{{"gg1", "C5AE"}, {"gg2", "1D6D"}, {nullptr, "Show 64k"}},
		"C5AE-1D6D = 80C1F2:A7; 64K range: C50E-5D6D = C041F2:A7"},
	{"SnesOtherLayoutGoneWithTheNextConversion", Makes<Snes>(kSnesFrame),
		{{"gg1", "C5AE"}, {"gg2", "1D6D"}, {nullptr, "Show 64k"}, {"hc2", "\b\bA7"}},
		"C5AE-1D6D = 80C1F2:A7"},
	{"SnesIncompleteAddress", Makes<Snes>(kSnesFrame), {{"hc1", "80C1F"}, {"hc2", "A7"}},
		kUntouched},
	{"Genesis", Makes<Genesis>(kFrame), {{"gg1", "VEVT"}, {"gg2", "CR4F"}},
		"VEVT-CR4F = 012345:6789"},
	{"GenesisDashes", Makes<Genesis>(kFrame), {{"gg1", "VEVT"}, {"gg2", "CR4O"}}, kUntouched},
	{"GameBoySixLetters", Makes<GBoy>(kFrame), {{"gg1", "01A"}, {"gg2", "2B5"}},
		"01A-2BD = 2A2B:01"},
	{"GameGearNineLetters", Makes<GBoy>(kFrame),
		{{nullptr, "Game Gear"}, {"gg1", "01A"}, {"gg2", "2B5"}, {"gg3", "C3D"}},
		"01A-2B5-C3D = AA2B?C9:01"},
	{"GameBoyIncompleteThirdGroup", Makes<GBoy>(kFrame),
		{{"gg1", "01A"}, {"gg2", "2B5"}, {"gg3", "C3"}}, kUntouched},
	{"GameGearDashes", Makes<GBoy>(kFrame),
		{{nullptr, "Game Gear"}, {"gg1", "01A"}, {"gg2", "2B3"}}, kUntouched},
};

class CopyTest : public MadeWindowTest, public ::testing::WithParamInterface<CopyCase> {
protected:
	// The clipboard outlives a single test, so it is set afresh here; a line copied by an earlier
	// case could otherwise pass for this one's.
	void SetUp() override
	{
		Show(GetParam().make);
		QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
	}
};

bool NothingToCopy(const CopyCase& copy)
{
	// Compared as text, because equal literals need not share an address.
	return std::string(copy.copied) == kUntouched;
}

TEST_P(CopyTest, CtrlShiftCCopiesCodeAndPatchOrBeeps)
{
	Perform(window, GetParam().actions);
	// The counter runs on through the whole program and typing may beep as well, so it is read
	// after the actions and the shortcut is judged by the difference.
	const int beeps = kit::platform::BeepCount();

	PressKey(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

	EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), GetParam().copied);
	EXPECT_EQ(kit::platform::BeepCount() - beeps, NothingToCopy(GetParam()) ? 1 : 0);
}

TEST_P(CopyTest, TheMenuEntryIsDisabledWhileThereIsNothingToCopy)
{
	Perform(window, GetParam().actions);
	bool enabled = false;

	// The callback reads the entry's state without triggering it.
	UseContextMenuEntry(kit_testing::LineEditOf(FieldNamed(window, "gg1")),
		QStringLiteral("Copy code and patch"),
		[&](QAction& entry) { enabled = entry.isEnabled(); });

	EXPECT_EQ(enabled, !NothingToCopy(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, CopyTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
