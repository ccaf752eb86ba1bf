// SPDX-License-Identifier: MIT
// Every window with the widest texts its fields, buttons and message area can show, judged from
// the pixels: no glyph touches the frame of its field or button, the message area's text ends
// inside the window, and the window grows with the desktop's font.
#include <Button.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include <QImage>
#include <QWidget>

#include <cmath>
#include <string>

#include "RenderingTesting.h"
#include "Snes.h"

using namespace app_testing;

namespace {

// The inside of the frame drawn around a widget shown without text: along its middle row, the
// pixels from the first to the last that have the colour of its centre. The frame is taken to be
// as thick at the top and the bottom as at the sides (a button's face is shaded from top to
// bottom, so its middle column tells nothing).
QRect InsideOfFrame(const QImage& empty)
{
	const int middle = empty.height() / 2;
	const QRgb inside = empty.pixel(empty.width() / 2, middle);
	int left = 0;
	while (left < empty.width() && empty.pixel(left, middle) != inside)
		left++;
	int right = empty.width() - 1;
	while (right > left && empty.pixel(right, middle) != inside)
		right--;
	const int thickness = std::min(left, empty.width() - 1 - right);
	return QRect(QPoint(left, thickness), QPoint(right, empty.height() - 1 - thickness));
}

// Glyphs that touch the frame would be cut by it, or already are.
void ExpectClearOfFrame(const QImage& empty, const QImage& shown)
{
	const QRect glyphs = ChangedPixels(empty, shown);
	const QRect inside = InsideOfFrame(empty);
	ASSERT_FALSE(glyphs.isEmpty()) << "nothing drawn";
	EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(glyphs))
		<< "glyphs at " << Describe(glyphs) << ", inside of the frame " << Describe(inside);
}

class ClippingTest : public RenderingTest, public ::testing::WithParamInterface<WindowCase> {
protected:
	void SetUp() override { Show(GetParam().make); }

	void EmptyEveryField()
	{
		Change([this] {
			for (const FieldCase& field : GetParam().fields)
				FieldNamed(window, field.name, field.index)->SetText("");
		});
	}
};

TEST_P(ClippingTest, WidestFieldTextsClearTheirFrames)
{
	for (const FieldCase& field : GetParam().fields) {
		BTextControl* control = FieldNamed(window, field.name, field.index);
		ASSERT_NE(control, nullptr) << field.name;
		const std::string text = WidestText(control, field.alphabet);
		SCOPED_TRACE(std::string(field.name) + " holding " + text);
		EmptyEveryField();
		const QImage empty = Rendered(kit_testing::LineEditOf(control));
		Change([&] { control->SetText(text.c_str()); });
		ASSERT_EQ(TextOf(control), text) << "the window rewrote the text";
		ExpectClearOfFrame(empty, Rendered(kit_testing::LineEditOf(control)));
	}
}

TEST_P(ClippingTest, ButtonLabelsClearTheirFrames)
{
	for (const char* label : GetParam().buttons) {
		SCOPED_TRACE(label);
		auto* button = dynamic_cast<BButton*>(ControlLabelled(window, label));
		ASSERT_NE(button, nullptr);
		Change([&] { button->SetLabel(""); });
		const QImage empty = Rendered(kit_testing::WidgetOf(button));
		Change([&] { button->SetLabel(label); });
		ExpectClearOfFrame(empty, Rendered(kit_testing::WidgetOf(button)));
	}
}

// The frames and the font grow by one factor, so the layout stays as it is, larger.
TEST_P(ClippingTest, WindowGrowsWithTheDesktopFont)
{
	QWidget* shown = kit_testing::WidgetOf(window);
	window->Lock();
	const BRect bounds = window->Bounds();
	window->Unlock();
	const double scale = DesktopScale();
	EXPECT_EQ(shown->width(), std::lround((bounds.Width() + 1) * scale));
	EXPECT_EQ(shown->height(), std::lround((bounds.Height() + 1) * scale));
	EXPECT_EQ(shown->font().pixelSize(), static_cast<int>(std::floor(10 * scale + 1e-6)));
}

INSTANTIATE_TEST_SUITE_P(Windows, ClippingTest, ::testing::ValuesIn(RenderedWindows()),
	[](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// Every text the SNES window's message area shows, the mapped patch with its widest digits.
const char* const kSnesMessages[] = {"No messages.", "Critical: Address is not within ROM range.",
	"Minor: Address is HiROM only.", "Hex code must be complete.", "Error in hex code.",
	"Code is already in 32K range.", "Code is already in 64K range.",
	"Address has no 32K range equivalent.", "Address has no 64K range equivalent.",
	"DDDD-DDDD\nDDDDDD:DD"};

class SnesMessagesTest : public RenderingTest {
protected:
	void SetUp() override { Show(Makes<Snes>(BRect(200, 200, 470, 300))); }

	BTextView* MessageArea()
	{
		return dynamic_cast<BTextView*>(ViewWhere(window, [](BView* view) {
			return dynamic_cast<BTextView*>(view) != nullptr &&
				dynamic_cast<BTextControl*>(view->Parent()) == nullptr;
		}));
	}
};

TEST_F(SnesMessagesTest, EndInsideTheWindow)
{
	BTextView* area = MessageArea();
	ASSERT_NE(area, nullptr);
	window->Lock();
	const float roomToTheRight = window->Bounds().right - area->Frame().left;
	window->Unlock();
	Change([&] { area->SetText(""); });
	QWidget* widget = kit_testing::WidgetOf(area);
	const QImage empty = Rendered(widget);
	// Rendered whole, as if the window did not cut it; in the pixels of the scaled window.
	const QRect room = InPixels(widget,
		QRect(0, 0, static_cast<int>(roomToTheRight * DesktopScale()), widget->height()));
	for (const char* message : kSnesMessages) {
		SCOPED_TRACE(message);
		Change([&] { area->SetText(message); });
		const QRect glyphs = ChangedPixels(empty, Rendered(widget));
		ASSERT_FALSE(glyphs.isEmpty()) << "nothing drawn";
		EXPECT_TRUE(room.adjusted(0, 0, -1, -1).contains(glyphs))
			<< "glyphs at " << Describe(glyphs) << ", room " << Describe(room);
	}
}

}  // namespace
