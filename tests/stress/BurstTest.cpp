// SPDX-License-Identifier: MIT
// Bursts of random edits on each converter window, sent as fast as the GUI thread takes them while
// the window's thread runs the cascades they start. After every burst the window must come to rest
// within Settle()'s deadline, every field's widget must show the field's text, one round of every
// change handler must lead to texts that a second round leaves as they are, and the window must
// still convert a known code.
#include <Control.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "Consoles.h"
#include "Sanitizers.h"

using namespace app_testing;
using namespace stress;

namespace {

constexpr int kEdits = kSanitizer ? 2000 : 20000;
constexpr int kBurst = 1000;
constexpr char kJunk[] = "abcdefgqxyz-+ .#/IOQU";

// One random edit after another, on the fields and buttons of one window, from a fixed seed.
class Editor {
public:
	Editor(BWindow* window, const Console& console, unsigned seed) :
		fConsole(console),
		fRandom(seed),
		fClear(kit_testing::WidgetOf(ControlLabelled(window, "Clear")))
	{
		for (const Field& field : console.fields)
			fFields.push_back(kit_testing::LineEditOf(FieldOf(window, field)));
		for (const char* label : console.choices) {
			if (label != nullptr)
				fChoices.push_back(kit_testing::WidgetOf(ControlLabelled(window, label)));
		}
		fCurrent = fFields.front();
		QTest::mouseClick(fCurrent, Qt::LeftButton);
	}

	// Out of a hundred: a character 45, a run of characters 10, Backspace 12, select all and type
	// 7, paste 6, a click into a field 13, "Clear" 2, a console choice 5 (else "Clear").
	void Edit()
	{
		const int roll = Below(100);
		if (roll < 45) {
			QTest::keyClick(fCurrent, Character());
		} else if (roll < 55) {
			QTest::keyClicks(fCurrent, QString::fromStdString(Characters(2 + Below(7))));
		} else if (roll < 67) {
			QTest::keyClick(fCurrent, Qt::Key_Backspace);
		} else if (roll < 74) {
			QTest::keyClick(fCurrent, Qt::Key_A, Qt::ControlModifier);
			QTest::keyClick(fCurrent, Character());
		} else if (roll < 80) {
			QApplication::clipboard()->setText(QString::fromStdString(Characters(1 + Below(9))));
			QTest::keyClick(fCurrent, Qt::Key_V, Qt::ControlModifier);
		} else if (roll < 93) {
			// A click somewhere in another field puts the caret in the middle of its text.
			fCurrent = fFields[static_cast<size_t>(Below(static_cast<int>(fFields.size())))];
			QTest::mouseClick(fCurrent, Qt::LeftButton, {},
				QPoint(Below(fCurrent->width()), fCurrent->height() / 2));
		} else if (roll < 95 || fChoices.empty()) {
			QTest::mouseClick(fClear, Qt::LeftButton);
		} else {
			QTest::mouseClick(fChoices[static_cast<size_t>(Below(2))], Qt::LeftButton);
		}
		QCoreApplication::processEvents();
	}

private:
	int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(fRandom); }

	// Mostly characters that some field of the window takes, the rest junk.
	char Character()
	{
		const char* from = Below(6) == 0 ? kJunk : fConsole.alphabet;
		return from[Below(static_cast<int>(std::strlen(from)))];
	}

	std::string Characters(int count)
	{
		std::string text;
		for (int i = 0; i < count; i++)
			text += Character();
		return text;
	}

	const Console& fConsole;
	std::mt19937 fRandom;
	QWidget* fClear;
	std::vector<QLineEdit*> fFields;
	std::vector<QWidget*> fChoices;
	QLineEdit* fCurrent;
};

class BurstTest : public LauncherWindowTest, public ::testing::WithParamInterface<Console> {
protected:
	void SetUp() override
	{
		LauncherWindowTest::SetUp();
		window = Open(launcher, GetParam());
		ASSERT_NE(window, nullptr) << "the launcher did not open " << GetParam().title;
	}

	void ExpectWidgetsShowTheirFields()
	{
		for (const Field& field : GetParam().fields) {
			BTextControl* control = FieldOf(window, field);
			EXPECT_EQ(kit_testing::LineEditOf(control)->text().toStdString(), TextOf(control))
				<< field.name << " #" << field.index;
		}
	}

	// At rest a handler other than the last one to run may still convert (a letter typed into the
	// middle of a complete code converts to the hexadecimal texts already shown, so the code stays
	// as typed). So one round of every handler may write; the texts it leads to must then be a
	// resting point of all of them, which a second round leaves as they are.
	void ExpectHandlersAtRest()
	{
		PostEveryModification(window, GetParam());
		ASSERT_TRUE(kit_testing::Settle()) << "no rest after one round of the handlers";
		const std::vector<std::string> afterOneRound = FieldTexts(window, GetParam());
		PostEveryModification(window, GetParam());
		ASSERT_TRUE(kit_testing::Settle()) << "no rest after a second round of the handlers";
		EXPECT_EQ(FieldTexts(window, GetParam()), afterOneRound)
			<< "a second round of the handlers still rewrote fields";
	}

	void ExpectStillConverts()
	{
		const Console& console = GetParam();
		if (console.choices[0] != nullptr)
			Click(ControlLabelled(window, console.choices[0]));
		Click(ControlLabelled(window, "Clear"));
		for (const Entry& entry : console.probe)
			TypeKeys(FieldOf(window, entry.field), entry.text);
		for (const Entry& entry : console.converted)
			EXPECT_EQ(TextOf(FieldOf(window, entry.field)), entry.text) << entry.field.name;
	}

	BWindow* window = nullptr;
};

TEST_P(BurstTest, ComesToRestAndStillConvertsAfterEveryBurst)
{
	unsigned seed = 2024;
	for (const char* c = GetParam().name; *c != '\0'; c++)
		seed = seed * 31 + static_cast<unsigned char>(*c);
	Editor editor(window, GetParam(), seed);
	for (int sent = 0; sent < kEdits; sent += kBurst) {
		SCOPED_TRACE(
			"after " + std::to_string(sent + kBurst) + " edits from seed " + std::to_string(seed));
		for (int i = 0; i < kBurst; i++)
			editor.Edit();
		ASSERT_TRUE(kit_testing::Settle()) << "no rest after the burst";
		ExpectWidgetsShowTheirFields();
		ExpectHandlersAtRest();
		ExpectStillConverts();
		if (HasFailure())
			return;
	}
}

INSTANTIATE_TEST_SUITE_P(Windows, BurstTest, ::testing::ValuesIn(AllConsoles()), CaseName());

}  // namespace
