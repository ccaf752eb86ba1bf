// SPDX-License-Identifier: MIT
// Every text of every window reads on what it is drawn on, with WCAG's least contrast, and every
// label keeps inside its room: judged from the pixels that the text changes.
#include <Button.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RenderingTesting.h"
#include "SystemColors.h"
#include "VertButton.h"

using namespace app_testing;

namespace {

// The least contrast WCAG asks of text.
constexpr double kReadable = 4.5;

// How a text shows against what lies under it: the contrast of its most solid pixel, which is
// its colour where the glyph covers the pixel whole.
double TextContrast(const QImage& empty, const QImage& shown)
{
	double best = 1;
	for (int y = 0; y < empty.height(); y++) {
		for (int x = 0; x < empty.width(); x++) {
			const QColor under = empty.pixelColor(x, y);
			const QColor over = shown.pixelColor(x, y);
			if (under == over)
				continue;
			const auto color = [](const QColor& c) {
				return rgb_color{static_cast<uint8>(c.red()), static_cast<uint8>(c.green()),
					static_cast<uint8>(c.blue()), 255};
			};
			best = std::max(best, kit::ContrastRatio(color(under), color(over)));
		}
	}
	return best;
}

// A text of the window, how to take it away and bring it back, and, for a text that is not a
// field's or the message area's (ClippingTest judges those), the room of the widget it
// must keep inside.
struct ShownText {
	std::string name;
	QWidget* widget;
	std::function<void(bool shown)> show;
	std::optional<QRect> room;
};

// A text control's label stands left of its field, as wide as the divider. A radio button moves
// its indicator with its label, so its room tells nothing.
std::optional<QRect> RoomOf(BControl* control, QWidget* widget)
{
	if (dynamic_cast<BTextControl*>(control) != nullptr)
		return widget->findChild<QLabel*>()->geometry();
	if (dynamic_cast<BRadioButton*>(control) != nullptr)
		return std::nullopt;
	return widget->rect();
}

class TextTest : public RenderingTest, public ::testing::WithParamInterface<WindowCase> {
protected:
	void SetUp() override { Show(GetParam().make); }

	// Every text the window draws, with its widest field texts.
	std::vector<ShownText> Texts()
	{
		std::vector<ShownText> texts;
		for (const FieldCase& field : GetParam().fields) {
			BTextControl* control = FieldNamed(window, field.name, field.index);
			const std::string text = WidestText(control, field.alphabet);
			texts.push_back(
				{std::string(field.name) + " holding " + text, kit_testing::LineEditOf(control),
					[control, text](bool shown) { control->SetText(shown ? text.c_str() : ""); },
					std::nullopt});
		}
		ViewWhere(window, [&](BView* view) {
			AddTextOf(view, texts);
			return false;
		});
		return texts;
	}

	// Views whose text is their label or their own text. Window locked.
	void AddTextOf(BView* view, std::vector<ShownText>& texts)
	{
		QWidget* widget = kit_testing::WidgetOf(view);
		if (dynamic_cast<VertButton*>(view) != nullptr) {
			return;  // its letters are its drawing; see VertButtonLetters
		} else if (auto* control = dynamic_cast<BControl*>(view);
				   control != nullptr && *control->Label() != '\0') {
			const std::string label = control->Label();
			texts.push_back({"label " + label, widget,
				[control, label](bool shown) { control->SetLabel(shown ? label.c_str() : ""); },
				RoomOf(control, widget)});
		} else if (auto* string = dynamic_cast<BStringView*>(view);
				   string != nullptr && *string->Text() != '\0') {
			const std::string text = string->Text();
			texts.push_back({"text '" + text + "'", widget,
				[string, text](bool shown) { string->SetText(shown ? text.c_str() : ""); },
				widget->rect()});
		} else if (auto* area = dynamic_cast<BTextView*>(view);
				   area != nullptr && dynamic_cast<BTextControl*>(view->Parent()) == nullptr) {
			for (const char* message : {"No messages.", "DDDD-DDDD\nDDDDDD:DD"}) {
				texts.push_back({std::string("message ") + message, widget,
					[area, message](bool shown) { area->SetText(shown ? message : ""); },
					std::nullopt});
			}
		}
	}
};

TEST_P(TextTest, EveryTextReadsOnItsBackground)
{
	for (const ShownText& text : Texts()) {
		SCOPED_TRACE(text.name);
		Change([&] { text.show(false); });
		const QImage empty = Rendered(text.widget);
		Change([&] { text.show(true); });
		const QImage shown = Rendered(text.widget);
		ASSERT_FALSE(ChangedPixels(empty, shown).isEmpty()) << "nothing drawn";
		EXPECT_GE(TextContrast(empty, shown), kReadable);
	}
}

// A text that touches the right or bottom edge of its room, or its top, is cut there.
TEST_P(TextTest, EveryLabelFitsItsRoom)
{
	for (const ShownText& text : Texts()) {
		if (!text.room)
			continue;
		SCOPED_TRACE(text.name);
		Change([&] { text.show(false); });
		const QImage empty = Rendered(text.widget);
		Change([&] { text.show(true); });
		const QRect glyphs = ChangedPixels(empty, Rendered(text.widget));
		const QRect room = InPixels(text.widget, *text.room);
		ASSERT_FALSE(glyphs.isEmpty()) << "nothing drawn";
		EXPECT_TRUE(room.adjusted(0, 1, -1, -1).contains(glyphs))
			<< "glyphs at " << Describe(glyphs) << ", room " << Describe(room);
	}
}

INSTANTIATE_TEST_SUITE_P(Windows, TextTest, ::testing::ValuesIn(RenderedWindows()),
	[](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

class LauncherLettersTest : public RenderingTest {
protected:
	void SetUp() override { Show(RenderedWindows().back().make); }
};

// The launcher's buttons draw their letters on the face a plain button of their size shows.
TEST_F(LauncherLettersTest, ReadOnTheButtonFace)
{
	std::vector<VertButton*> buttons;
	ViewWhere(window, [&](BView* view) {
		if (auto* button = dynamic_cast<VertButton*>(view))
			buttons.push_back(button);
		return false;
	});
	ASSERT_EQ(buttons.size(), 4u);
	for (VertButton* button : buttons) {
		window->Lock();
		const BRect frame = button->Frame();
		auto* blank = new BButton(BRect(0, 0, frame.Width(), frame.Height()), "", "", nullptr,
			B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
		button->Parent()->AddChild(blank);
		window->Unlock();
		ASSERT_TRUE(kit_testing::Settle());
		const QImage letters = Rendered(kit_testing::WidgetOf(button));
		const QImage face = Rendered(kit_testing::WidgetOf(blank));
		ASSERT_EQ(letters.size(), face.size());
		ASSERT_FALSE(ChangedPixels(face, letters).isEmpty()) << "no letters drawn";
		EXPECT_GE(TextContrast(face, letters), kReadable);
	}
}

}  // namespace
