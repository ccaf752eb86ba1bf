// SPDX-License-Identifier: MIT
// Pasting into the converter windows' fields with the real keys, context menu and drops: a
// printed code or patch spreads over the window's fields as if typed, and the cascade converts
// it; anything else goes into the one field, cut to its length.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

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

const BRect kFrame(200, 200, 470, 280);
const BRect kSnesFrame(200, 200, 470, 300);

struct FieldName {
	const char* name;
	// Counts from 0 among the fields that share a name; only the Game Boy window's second "hc3"
	// needs a 1.
	int index;
};

// A window and the fields read back, in the order of the expected texts.
struct WindowShape {
	WindowMaker make;
	// Shown() reads the fields in this order, so PasteCase::expected must give one text for each,
	// even for those that stay empty.
	std::vector<FieldName> fields;
};

const WindowShape kNes{Makes<Nes>(kFrame), {{"gg1", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}}};
const WindowShape kSnes{Makes<Snes>(kSnesFrame), {{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}};
const WindowShape kGenesis{Makes<Genesis>(kFrame),
	{{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}};
// The second "hc3" is the XOR digit.
const WindowShape kGBoy{Makes<GBoy>(kFrame),
	{{"gg1", 0}, {"gg2", 0}, {"gg3", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}, {"hc3", 1}}};

struct PasteCase {
	const char* name;
	const WindowShape* window;
	std::vector<UserAction> before;
	const char* field;  // pasted into
	// A view rather than a C string, since NesNulGoesBeforeTheCut pastes a NUL. Its length of 5 is
	// given by hand, and its literal is written in two pieces because "\034" would be read as one
	// octal escape.
	std::string_view pasted;
	std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const PasteCase& paste, std::ostream* out)
{
	*out << paste.name;
}

// The NES window drops bit 15 of a patch's address: 9234 is shown as 1234, which with 56 gives
// TILPGZ. The cuts count UTF-8 bytes: hc1 holds four, so "1" and an emoji of four bytes make five,
// and only "1" stays. In "abcdefge" with an accent, the e would be the eighth byte and fit gg1,
// but the accent takes two more, so both go. A flag is two characters of four bytes, and goes
// whole although "abc" and its first half make just seven.
const PasteCase kCases[] = {
	{"NesSixLetters", &kNes, {}, "gg1", "TILPGZ", {"TILPGZ", "1234", "", "56"}},
	{"NesEightLetters", &kNes, {}, "gg1", "TIUPGXAY", {"TIUPGXAY", "1234", "78", "56"}},
	{"NesLowerCaseBlanksLineEnd", &kNes, {}, "gg1", " tilpgz\r\n", {"TILPGZ", "1234", "", "56"}},
	{"NesCodeIntoTheValueField", &kNes, {}, "hc3", "TILPGZ", {"TILPGZ", "1234", "", "56"}},
	{"NesPatchWithBit15", &kNes, {}, "gg1", "9234:56", {"TILPGZ", "1234", "", "56"}},
	{"NesPatchWithCompare", &kNes, {}, "hc2", "1234?78:56", {"TIUPGXAY", "1234", "78", "56"}},
	{"NesPatchEmptiesTheCompareValue", &kNes, {{"gg1", "TIUPGXAY"}}, "hc1", "9234:56",
		{"TILPGZ", "1234", "", "56"}},
	{"NesFirstOfSeveral", &kNes, {}, "gg1", "TILPGZ + TIUPGXAY", {"TILPGZ", "1234", "", "56"}},
	{"NesJunkAtTheCaret", &kNes, {{"gg1", "TIL"}}, "gg1", "pg", {"TILPG", "", "", ""}},
	{"NesOverLongCutToTheField", &kNes, {}, "hc1", "123456789", {"", "1234", "", ""}},
	// Lines of code lists, as the command reads them.
	{"NesListLineWithDescription", &kNes, {}, "gg1", "SXIOPO Infinite lives",
		{"SXIOPO", "11D9", "", "AD"}},
	{"NesListLineWithTab", &kNes, {}, "hc1", "SXIOPO\tInfinite lives",
		{"SXIOPO", "11D9", "", "AD"}},
	{"NesFirstLineOfSeveral", &kNes, {}, "gg1",
		"# Super Quest\n\nTILPGZ Start with 9 lives\nSXIOPO Infinite lives\n",
		{"TILPGZ", "1234", "", "56"}},
	{"SnesListLineWithPatch", &kSnes, {}, "gg1", "7E0DBE:09 Max power",
		{"DBD8", "9E88", "7E0DBE", "09"}},
	// Blanks and marks of web pages that show as nothing.
	{"NesBehindANoBreakSpace", &kNes, {}, "gg1", "\u00a0SXIOPO\u00a0",
		{"SXIOPO", "11D9", "", "AD"}},
	{"NesNoBreakSpaceBeforeTheDescription", &kNes, {}, "gg1", "SXIOPO\u00a0Infinite lives",
		{"SXIOPO", "11D9", "", "AD"}},
	{"GenesisZeroWidthSpaceAndMarks", &kGenesis, {}, "gg1", "\u200bVEVT-CR4F\u200e\u200f\ufeff",
		{"VEVT", "CR4F", "012345", "6789"}},
	{"GameBoyByteOrderMarkAndNarrowSpace", &kGBoy, {}, "gg1", "\ufeff01A-2B5\u202f",
		{"01A", "2BD", "", "2A2B", "", "01", "8"}},
	{"NesJunkKeepsNoInvisibleMark", &kNes, {}, "hc2", "\u200b9\u200b", {"", "", "9", ""}},
	// A cut to the field's length counts its bytes and never ends inside a character.
	{"NesCutBeforeAnEmoji", &kNes, {}, "hc1", "1\U0001F600", {"", "1", "", ""}},
	{"NesCutKeepsAnAccentWithItsLetter", &kNes, {}, "gg1", "abcdefge\u0301",
		{"ABCDEFG", "", "", ""}},
	{"NesCutKeepsASkinToneWithItsEmoji", &kNes, {}, "gg1", "abcd\U0001F44D\U0001F3FD",
		{"ABCD", "", "", ""}},
	{"NesCutKeepsAFlagWhole", &kNes, {}, "gg1", "abc\U0001F1E9\U0001F1EA", {"ABC", "", "", ""}},
	{"NesNulGoesBeforeTheCut", &kNes, {}, "hc1",
		std::string_view("12\0"
						 "34",
			5),
		{"", "1234", "", ""}},
	{"NesFullFieldKeepsItsText", &kNes, {{"hc1", "1234"}}, "hc1", "5678", {"", "1234", "", ""}},
	{"SnesCode", &kSnes, {}, "gg1", "C5AE-1D6D", {"C5AE", "1D6D", "80C1F2", "A7"}},
	{"SnesLowerCaseEnDash", &kSnes, {}, "gg2", "c5ae\u20131d6d", {"C5AE", "1D6D", "80C1F2", "A7"}},
	{"SnesPatch", &kSnes, {}, "gg1", "80c1f2:a7\n", {"C5AE", "1D6D", "80C1F2", "A7"}},
	// Eight SNES letters without the dash: a code in a code field, a patch in a hexadecimal one.
	{"SnesUndashedIntoACodeField", &kSnes, {}, "gg2", "c5ae1d6d", {"C5AE", "1D6D", "80C1F2", "A7"}},
	{"SnesUndashedIntoAPatchField", &kSnes, {}, "hc1", "80C1F2A7",
		{"C5AE", "1D6D", "80C1F2", "A7"}},
	{"GenesisCode", &kGenesis, {}, "hc1", "VEVT-CR4F", {"VEVT", "CR4F", "012345", "6789"}},
	{"GenesisCodeWithoutDash", &kGenesis, {}, "gg1", "vevtcr4f",
		{"VEVT", "CR4F", "012345", "6789"}},
	{"GenesisPatch", &kGenesis, {}, "gg2", "\t012345:6789 ", {"VEVT", "CR4F", "012345", "6789"}},
	{"GenesisJunk", &kGenesis, {}, "hc2", "hello world", {"", "", "", "HELL"}},
	{"GameBoySixLetters", &kGBoy, {}, "gg1", "01A-2B5", {"01A", "2BD", "", "2A2B", "", "01", "8"}},
	{"GameGearNineLetters", &kGBoy, {{nullptr, "Game Gear"}}, "gg3", "01a-2b5-c3d",
		{"01A", "2B5", "C3D", "AA2B", "C9", "01", "F"}},
	{"GameGearPatchKeepsTheXorDigit", &kGBoy, {{nullptr, "Game Gear"}}, "hc1", "AA2B?C9:01",
		{"01A", "2B5", "C4D", "AA2B", "C9", "01", "8"}},
	{"GameBoyPatchIntoTheValueField", &kGBoy, {}, "hc3", "2A2B:01",
		{"01A", "2BD", "", "2A2B", "", "01", "8"}},
};

class PasteTest : public MadeWindowTest, public ::testing::WithParamInterface<PasteCase> {
protected:
	void SetUp() override { Show(GetParam().window->make); }

	std::vector<std::string> Shown()
	{
		std::vector<std::string> texts;
		for (const FieldName& field : GetParam().window->fields)
			texts.push_back(TextOf(FieldNamed(window, field.name, field.index)));
		return texts;
	}
};

TEST_P(PasteTest, CtrlVSpreadsPrintedFormsAndCutsTheRest)
{
	Perform(window, GetParam().before);
	const std::string_view pasted = GetParam().pasted;
	// The length is passed along because the conversion would otherwise end at the first NUL, and
	// the row with "12", a NUL and "34" would paste only "12".
	QGuiApplication::clipboard()->setText(
		QString::fromUtf8(pasted.data(), static_cast<qsizetype>(pasted.size())));
	// Types nothing: the key below goes to the window, not to a field, so the field to paste into
	// must have been entered first.
	TypeKeys(FieldNamed(window, GetParam().field), "");

	PressKey(window, Qt::Key_V, Qt::ControlModifier);

	EXPECT_EQ(Shown(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, PasteTest, ::testing::ValuesIn(kCases), CaseName());

struct PasteWay {
	const char* name;
	// A plain function pointer, so the lambdas below can capture nothing and get the field and the
	// text as arguments.
	void (*paste)(QLineEdit* field, const QString& text);
};

void PrintTo(const PasteWay& way, std::ostream* out)
{
	*out << way.name;
}

const PasteWay kPasteWays[] = {
	{"ShiftInsert",
		[](QLineEdit* field, const QString& text) {
			QGuiApplication::clipboard()->setText(text);
			QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
			// A failed ASSERT leaves only this lambda; the test body still goes on to its own
			// checks.
			ASSERT_TRUE(kit_testing::Settle());
		}},
	{"ContextMenu",
		[](QLineEdit* field, const QString& text) {
			QGuiApplication::clipboard()->setText(text);
			// The ampersand is part of the entry's text: Qt marks the mnemonic letter with it.
			ChooseFromContextMenu(field, QStringLiteral("&Paste"));
		}},
	{"Drop",
		[](QLineEdit* field, const QString& text) {
			// Stays owned by this function. Both events only point at it, and sendEvent returns
			// after the delivery, so it has to outlive them but need not live longer.
			QMimeData data;
			data.setText(text);
			// Qt delivers a drop to the widget that the drag entered.
			QDragEnterEvent enter(field->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
				Qt::NoModifier);
			QApplication::sendEvent(field, &enter);
			QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
				Qt::NoModifier);
			QApplication::sendEvent(field, &drop);
			ASSERT_TRUE(kit_testing::Settle());
		}},
};

class PasteWayTest : public MadeWindowTest, public ::testing::WithParamInterface<PasteWay> {
protected:
	void SetUp() override { Show(Makes<Snes>(kSnesFrame)); }
};

TEST_P(PasteWayTest, SpreadsAPrintedCode)
{
	// hc2 is the value's field, with room for "A7" here. A plain insertion would leave a cut text
	// in it and the other fields empty; spread, C5AE and 1D6D fill the code fields and convert to
	// 80C1F2 and A7.
	GetParam().paste(kit_testing::LineEditOf(FieldNamed(window, "hc2")), "c5ae-1d6d");

	EXPECT_EQ(TextOf(FieldNamed(window, "gg1")), "C5AE");
	EXPECT_EQ(TextOf(FieldNamed(window, "gg2")), "1D6D");
	EXPECT_EQ(TextOf(FieldNamed(window, "hc1")), "80C1F2");
	EXPECT_EQ(TextOf(FieldNamed(window, "hc2")), "A7");
}

TEST_P(PasteWayTest, PutsAnythingElseIntoTheFieldCutToItsLength)
{
	TypeKeys(FieldNamed(window, "hc1"), "80");

	// Six hexadecimal digits are neither a whole code nor a patch here. Put behind the "80" they
	// make 80c1f2a7, eight characters, of which the field keeps six: 80C1F2.
	GetParam().paste(kit_testing::LineEditOf(FieldNamed(window, "hc1")), "c1f2a7");

	EXPECT_EQ(TextOf(FieldNamed(window, "hc1")), "80C1F2");
	// The value is still missing, so the full address converts to nothing; a text here would mean
	// that the paste had been spread.
	EXPECT_EQ(TextOf(FieldNamed(window, "gg1")), "");
}

INSTANTIATE_TEST_SUITE_P(Snes, PasteWayTest, ::testing::ValuesIn(kPasteWays), CaseName());

class FieldMenuTest : public MadeWindowTest {
protected:
	void SetUp() override { Show(Makes<Nes>(kFrame)); }
};

TEST_F(FieldMenuTest, CopyCodeAndPatchEntryCopiesTheWholeResult)
{
	TypeKeys(FieldNamed(window, "gg1"), "TIUPGXAY");
	// Emptied so that a text found below can only come from the menu entry, not from an earlier
	// copy.
	QGuiApplication::clipboard()->clear();

	// The menu is that of hc2, which holds just the compare value 78, so the test also shows that
	// the entry does not depend on the field it is opened in.
	ChooseFromContextMenu(kit_testing::LineEditOf(FieldNamed(window, "hc2")),
		QStringLiteral("Copy code and patch"));

	// The address is copied with bit 15 set, as 9234, although hc1 shows 1234 for this code (see
	// NesEightLetters).
	EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "TIUPGXAY = 9234?78:56");
}

}  // namespace
