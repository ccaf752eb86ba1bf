// Every window with the widest texts its fields, buttons and message area can show, judged from
// the pixels: no glyph touches the frame of its field or button, and the message area's text
// ends inside the window.
#include <Button.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "AppTesting.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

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
	// Rendered whole, as if the window did not cut it.
	const QRect room(0, 0, static_cast<int>(roomToTheRight), widget->height());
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
