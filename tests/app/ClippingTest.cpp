// Every window with the widest texts its fields, buttons and message area can show, judged from
// the pixels: no glyph touches the frame of its field or button, the message area's text ends
// inside the window, and every text reads on what it is drawn on. Run on the desktops of
// tests/app/CMakeLists.txt too: light and dark colours, desktop fonts from 8 to 20 pixels.
#include <Button.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "AppTesting.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"
#include "SystemColors.h"
#include "VertButton.h"

using namespace app_testing;

namespace {

constexpr std::string_view kNesLetters = "APZLGITYEOXUKSVN";
constexpr std::string_view kGenesisSymbols = "ABCDEFGHJKLMNPRSTVWXYZ0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

struct FieldCase {
	const char* name;
	int index;  // among the fields of that name
	std::string_view alphabet;
};

struct WindowCase {
	const char* name;
	WindowMaker make;
	std::vector<FieldCase> fields;
	std::vector<const char*> buttons;  // by label
};

void PrintTo(const WindowCase& window, std::ostream* out)
{
	*out << window.name;
}

const BRect kFrame(200, 200, 470, 280);

const WindowCase kWindows[] = {
	{"Nes", Makes<Nes>(kFrame),
		{{"gg1", 0, kNesLetters}, {"hc1", 0, kHexDigits}, {"hc2", 0, kHexDigits},
			{"hc3", 0, kHexDigits}},
		{"Clear", "Close"}},
	{"Snes", Makes<Snes>(BRect(200, 200, 470, 300)),
		{{"gg1", 0, kHexDigits}, {"gg2", 0, kHexDigits}, {"hc1", 0, kHexDigits},
			{"hc2", 0, kHexDigits}},
		{"Show 32k", "Show 64k", "Close", "Clear"}},
	{"Genesis", Makes<Genesis>(kFrame),
		{{"gg1", 0, kGenesisSymbols}, {"gg2", 0, kGenesisSymbols}, {"hc1", 0, kHexDigits},
			{"hc2", 0, kHexDigits}},
		{"Clear", "Close"}},
	{"GBoy", Makes<GBoy>(kFrame),
		{{"gg1", 0, kHexDigits}, {"gg2", 0, kHexDigits}, {"gg3", 0, kHexDigits},
			{"hc1", 0, kHexDigits}, {"hc2", 0, kHexDigits}, {"hc3", 0, kHexDigits},
			{"hc3", 1, kHexDigits}},
		{"Clear", "Close"}},
	{"Launcher", [](BWindow*) { return new GGWin(BRect(200, 200, 530, 280)); }, {}, {"GB/GG"}},
};

// The pixels that differ between two renderings of one widget, as the box around them.
QRect ChangedPixels(const QImage& before, const QImage& after)
{
	QRect box;
	for (int y = 0; y < before.height(); y++) {
		for (int x = 0; x < before.width(); x++) {
			if (before.pixel(x, y) != after.pixel(x, y))
				box |= QRect(x, y, 1, 1);
		}
	}
	return box;
}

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

std::string Describe(const QRect& rect)
{
	std::ostringstream text;
	text << "x " << rect.left() << ".." << rect.right() << ", y " << rect.top() << ".."
		 << rect.bottom();
	return text.str();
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

QImage Rendered(QWidget* widget)
{
	return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A widget's rectangle in the pixels of its rendering, which QT_SCALE_FACTOR scales.
QRect InPixels(const QWidget* widget, const QRect& rect)
{
	const double ratio = widget->devicePixelRatioF();
	return QRect(
		QPoint(static_cast<int>(rect.left() * ratio), static_cast<int>(rect.top() * ratio)),
		QSize(static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio)));
}

// The text `alphabet` lets the field hold that takes the most room: its widest character as
// many times as the field takes characters.
std::string WidestText(BTextControl* field, std::string_view alphabet)
{
	QLineEdit* edit = kit_testing::LineEditOf(field);
	const QFontMetricsF metrics(edit->font());
	const auto advance = [&metrics](char c) { return metrics.horizontalAdvance(QLatin1Char(c)); };
	char widest = alphabet.front();
	for (char c : alphabet) {
		if (advance(c) > advance(widest))
			widest = c;
	}
	field->Window()->Lock();
	const int32 length = field->TextView()->MaxBytes();
	field->Window()->Unlock();
	return std::string(static_cast<std::size_t>(length), widest);
}

// The factor the desktop font scales the windows by: its pixel size over 10, at least 1, where
// the test runs on a desktop of its own (see TestDesktop.h); 1 on Qt's own.
double DesktopScale()
{
	const char* desktop = std::getenv("VARKEL_TEST_DESKTOP");
	if (desktop == nullptr || std::strchr(desktop, ' ') == nullptr)
		return 1;
	return std::max(1.0, std::atof(std::strchr(desktop, ' ')) / 10);
}

class RenderingTest : public MadeWindowTest {
protected:
	// Changes kit state the way the window itself would, then lets every cascade run and takes
	// the focus from whatever field has it, so that no caret is drawn.
	void Change(const std::function<void()>& change)
	{
		window->Lock();
		change();
		window->Unlock();
		ASSERT_TRUE(kit_testing::Settle());
		window->Lock();
		if (BView* focus = window->CurrentFocus())
			focus->MakeFocus(false);
		window->Unlock();
		ASSERT_TRUE(kit_testing::Settle());
	}
};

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

INSTANTIATE_TEST_SUITE_P(Windows, ClippingTest, ::testing::ValuesIn(kWindows),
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
// field's or the message area's (those have tests of their own above), the room of the widget it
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

// The launcher's buttons draw their letters on the face a plain button of their size shows.
TEST_P(TextTest, VertButtonLetters)
{
	std::vector<VertButton*> buttons;
	ViewWhere(window, [&](BView* view) {
		if (auto* button = dynamic_cast<VertButton*>(view))
			buttons.push_back(button);
		return false;
	});
	if (buttons.empty())
		GTEST_SKIP() << "no VertButton in this window";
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

INSTANTIATE_TEST_SUITE_P(Windows, TextTest, ::testing::ValuesIn(kWindows),
	[](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
