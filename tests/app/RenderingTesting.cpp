// SPDX-License-Identifier: MIT
#include "RenderingTesting.h"

#include <TextView.h>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

namespace app_testing {
namespace {

constexpr std::string_view kNesLetters = "APZLGITYEOXUKSVN";
constexpr std::string_view kGenesisSymbols = "ABCDEFGHJKLMNPRSTVWXYZ0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

const BRect kFrame(200, 200, 470, 280);

}  // namespace

void PrintTo(const WindowCase& window, std::ostream* out)
{
	*out << window.name;
}

const std::vector<WindowCase>& RenderedWindows()
{
	// Built on the first call, so other files can ask for the list whatever the order of static
	// initialisation, and the reference stays good afterwards. The launcher must remain the last
	// row, because LauncherLettersTest takes it with back().
	static const std::vector<WindowCase> windows = {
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
	return windows;
}

QRect ChangedPixels(const QImage& before, const QImage& after)
{
	// Starts null, and uniting a null rectangle with a pixel gives just that pixel, so equal
	// images return an empty box. Both images must have the same size, since the loops follow
	// `before` alone.
	QRect box;
	for (int y = 0; y < before.height(); y++) {
		for (int x = 0; x < before.width(); x++) {
			if (before.pixel(x, y) != after.pixel(x, y))
				box |= QRect(x, y, 1, 1);
		}
	}
	return box;
}

std::string Describe(const QRect& rect)
{
	std::ostringstream text;
	text << "x " << rect.left() << ".." << rect.right() << ", y " << rect.top() << ".."
		 << rect.bottom();
	return text.str();
}

QImage Rendered(QWidget* widget)
{
	// One format without alpha for every rendering, so that pixels compare by colour alone.
	return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InPixels(const QWidget* widget, const QRect& rect)
{
	const double ratio = widget->devicePixelRatioF();
	// Position and size are each cut to whole pixels: at a ratio of 1.5, a left of 5 and a width
	// of 7 become 7 and 10.
	return QRect(
		QPoint(static_cast<int>(rect.left() * ratio), static_cast<int>(rect.top() * ratio)),
		QSize(static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio)));
}

std::string WidestText(BTextControl* field, std::string_view alphabet)
{
	QLineEdit* edit = kit_testing::LineEditOf(field);
	const QFontMetricsF metrics(edit->font());
	const auto advance = [&metrics](char c) { return metrics.horizontalAdvance(QLatin1Char(c)); };
	// The alphabet must not be empty, as front() needs a character. Of equally wide characters the
	// first one stays.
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

double DesktopScale()
{
	const char* desktop = std::getenv("VARKEL_TEST_DESKTOP");
	if (desktop == nullptr || std::strchr(desktop, ' ') == nullptr)
		return 1;
	// Takes the number behind the first space: 20 gives 2, while 8 gives 0.8 and is raised to 1.
	// So is a text that is no number, which atof reads as 0.
	return std::max(1.0, std::atof(std::strchr(desktop, ' ')) / 10);
}

void RenderingTest::Change(const std::function<void()>& change)
{
	window->Lock();
	change();
	// Released before settling, because the window's own thread needs the lock to work through its
	// queue.
	window->Unlock();
	ASSERT_TRUE(kit_testing::Settle());
	// The focus is taken only after the cascade has run, since the cascade can itself move it to
	// another field.
	window->Lock();
	if (BView* focus = window->CurrentFocus())
		focus->MakeFocus(false);
	window->Unlock();
	ASSERT_TRUE(kit_testing::Settle());
}

}  // namespace app_testing
