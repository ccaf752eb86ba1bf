// SPDX-License-Identifier: MIT
// Buttons and radio buttons clicked with the mouse on their real widgets.
#include <Button.h>
#include <RadioButton.h>

#include <QAbstractButton>
#include <QTest>

#include "KitFixture.h"

using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

enum : uint32 {
	kFirst = 'rad1',
	kSecond = 'rad2',
	kOther = 'rad3',
};

class ControlsTest : public WindowTest {
protected:
	void Click(BView* view)
	{
		QTest::mouseClick(WidgetOf(view), Qt::LeftButton);
		ASSERT_TRUE(Settle());
	}

	bool Checked(BView* view) { return static_cast<QAbstractButton*>(WidgetOf(view))->isChecked(); }

	std::vector<int32> Values(std::initializer_list<BControl*> controls)
	{
		return Locked([&] {
			std::vector<int32> values;
			for (BControl* control : controls)
				values.push_back(control->Value());
			return values;
		});
	}
};

TEST_F(ControlsTest, AClickedButtonSendsItsMessageToItsWindow)
{
	BButton* button =
		Add(new BButton(BRect(10, 10, 80, 30), "button", "Press", new BMessage(kClicked)));
	Click(button);
	Click(button);

	EXPECT_EQ(Codes(), (std::vector<uint32>{kClicked, kClicked}));
	// The message sent is a copy: the button keeps its own.
	EXPECT_EQ(Locked([&] { return button->Message()->what; }), kClicked);
}

TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOther)
{
	auto* first = new BRadioButton(BRect(10, 10, 80, 110), "", "First", new BMessage(kFirst));
	first->SetValue(1);
	Add(first);
	auto* second =
		Add(new BRadioButton(BRect(90, 10, 170, 110), "", "Second", new BMessage(kSecond)));
	// A radio button in another parent is of another group.
	auto* group = Add(new BView(BRect(10, 40, 200, 90), "group", B_FOLLOW_NONE, B_WILL_DRAW));
	auto* other = new BRadioButton(BRect(0, 0, 80, 20), "", "Other", new BMessage(kOther));
	{
		BAutolock lock(window);
		other->SetValue(1);
		group->AddChild(other);
	}
	ASSERT_TRUE(Settle());

	Click(second);
	EXPECT_EQ(Values({first, second, other}), (std::vector<int32>{0, 1, 1}));
	EXPECT_FALSE(Checked(first));
	EXPECT_TRUE(Checked(second));

	// A selected button stays selected, and still reports the click.
	Click(second);
	EXPECT_EQ(Values({first, second, other}), (std::vector<int32>{0, 1, 1}));
	EXPECT_TRUE(Checked(second));
	EXPECT_EQ(Codes(), (std::vector<uint32>{kSecond, kSecond}));

	// SetValue(1) from the window's thread selects too.
	Locked([&] {
		window->onMessage = [&](uint32 what) {
			if (what == kAct)
				first->SetValue(1);
		};
	});
	window->PostMessage(kAct);
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Values({first, second, other}), (std::vector<int32>{1, 0, 1}));
	EXPECT_TRUE(Checked(first));
	EXPECT_FALSE(Checked(second));
}

TEST_F(ControlsTest, ATallRadioButtonIsClickedWhereItIsDrawn)
{
	// The window is 100 pixels tall; the button's frame reaches past it, and it stands at the top.
	auto* radio = Add(new BRadioButton(BRect(10, 60, 80, 160), "", "Tall", new BMessage(kFirst)));
	QTest::mouseClick(WidgetOf(radio), Qt::LeftButton, {}, QPoint(8, 8));
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Values({radio}), (std::vector<int32>{1}));
}

}  // namespace
}  // namespace kit_tests
