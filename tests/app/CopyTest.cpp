// Ctrl+Shift+C in each converter window: one line with the code and the patch in their printed
// forms on the clipboard, and nothing copied while either is incomplete or dashes.
#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

using namespace app_testing;

namespace {

constexpr const char* kUntouched = "clipboard left as it was";

// One step of the user's: typing into a field, or clicking a control by its label.
struct Action {
	const char* field;  // typed into, or nullptr to click `keys` as a control's label
	const char* keys;
};

struct CopyCase {
	const char* name;
	std::function<BWindow*(BWindow* owner)> open;
	std::vector<Action> actions;
	const char* copied;  // kUntouched when nothing is to be copied
};

void PrintTo(const CopyCase& copy, std::ostream* out)
{
	*out << copy.name;
}

template<class Converter>
std::function<BWindow*(BWindow*)> Opens(float bottom)
{
	return [bottom](BWindow* owner) {
		return new Converter(BRect(200, 200, 470, bottom), owner, 'qsne');
	};
}

const CopyCase kCases[] = {
	{"NesSixLetters", Opens<Nes>(280), {{"gg1", "TILPGZ"}}, "TILPGZ = 9234:56"},
	{"NesEightLetters", Opens<Nes>(280), {{"gg1", "TIUPGXAY"}}, "TIUPGXAY = 9234?78:56"},
	{"NesFromThePatch", Opens<Nes>(280), {{"hc1", "1234"}, {"hc3", "56"}}, "TILPGZ = 9234:56"},
	{"NesIncompleteCode", Opens<Nes>(280), {{"gg1", "TILPG"}}, kUntouched},
	{"NesDashes", Opens<Nes>(280), {{"gg1", "TILPGB"}}, kUntouched},
	{"NesLowerCaseHex", Opens<Nes>(280), {{"hc1", "1234"}, {"hc3", "5e"}}, kUntouched},
	{"Snes", Opens<Snes>(300), {{"gg1", "C5AE"}, {"gg2", "1D6D"}}, "C5AE-1D6D = 80C1F2:A7"},
	{"SnesWithTheOtherLayoutShown", Opens<Snes>(300),
		{{"gg1", "C5AE"}, {"gg2", "1D6D"}, {nullptr, "Show 64k"}},
		"C5AE-1D6D = 80C1F2:A7; 64K range: C50E-5D6D = C041F2:A7"},
	{"SnesOtherLayoutGoneWithTheNextConversion", Opens<Snes>(300),
		{{"gg1", "C5AE"}, {"gg2", "1D6D"}, {nullptr, "Show 64k"}, {"hc2", "\b\bA7"}},
		"C5AE-1D6D = 80C1F2:A7"},
	{"SnesIncompleteAddress", Opens<Snes>(300), {{"hc1", "80C1F"}, {"hc2", "A7"}}, kUntouched},
	{"Genesis", Opens<Genesis>(280), {{"gg1", "VEVT"}, {"gg2", "CR4F"}},
		"VEVT-CR4F = 012345:6789"},
	{"GenesisDashes", Opens<Genesis>(280), {{"gg1", "VEVT"}, {"gg2", "CR4O"}}, kUntouched},
	{"GameBoySixLetters", Opens<GBoy>(280), {{"gg1", "01A"}, {"gg2", "2B5"}},
		"01A-2BD = 2A2B:01"},
	{"GameGearNineLetters", Opens<GBoy>(280),
		{{nullptr, "Game Gear"}, {"gg1", "01A"}, {"gg2", "2B5"}, {"gg3", "C3D"}},
		"01A-2B5-C3D = AA2B?C9:01"},
	{"GameBoyIncompleteThirdGroup", Opens<GBoy>(280),
		{{"gg1", "01A"}, {"gg2", "2B5"}, {"gg3", "C3"}}, kUntouched},
	{"GameGearDashes", Opens<GBoy>(280), {{nullptr, "Game Gear"}, {"gg1", "01A"}, {"gg2", "2B3"}},
		kUntouched},
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {
protected:
	void SetUp() override
	{
		owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
		window = GetParam().open(owner);
		window->Show();
		ASSERT_TRUE(kit_testing::Settle());
		QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
	}

	void TearDown() override { QuitAllWindows(); }

	BWindow* owner = nullptr;
	BWindow* window = nullptr;
};

TEST_P(CopyTest, CtrlShiftCCopiesCodeAndPatch)
{
	for (const Action& action : GetParam().actions) {
		if (action.field != nullptr)
			TypeKeys(FieldNamed(window, action.field), action.keys);
		else
			Click(ControlLabelled(window, action.keys));
	}

	PressKey(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

	EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(Windows, CopyTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
