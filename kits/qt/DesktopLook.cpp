// SPDX-License-Identifier: MIT
#include "DesktopLook.h"

#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

#include "QtOptions.h"
#include "SystemColors.h"

namespace kit {
namespace {

constexpr double kBasePixelSize = 10;

// Qt's own font where no desktop states one: not a size the user chose.
bool StatedByTheDesktop(const QFont& font)
{
	return !(font.family() == QLatin1String("Sans Serif") && font.pointSizeF() == 9);
}

double PixelSize(const QFont& font)
{
	if (font.pixelSize() > 0)
		return font.pixelSize();
	const QScreen* screen = QGuiApplication::primaryScreen();
	const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96;
	return font.pointSizeF() * dpi / 72;
}

struct PaletteRole {
	color_which which;
	QPalette::ColorGroup group;
	QPalette::ColorRole role;
};

constexpr PaletteRole kRoles[] = {
	{B_PANEL_BACKGROUND_COLOR, QPalette::Active, QPalette::Window},
	{B_PANEL_TEXT_COLOR, QPalette::Active, QPalette::WindowText},
	{B_DOCUMENT_BACKGROUND_COLOR, QPalette::Active, QPalette::Base},
	{B_DOCUMENT_TEXT_COLOR, QPalette::Active, QPalette::Text},
	{B_CONTROL_BACKGROUND_COLOR, QPalette::Active, QPalette::Button},
	{B_CONTROL_TEXT_COLOR, QPalette::Active, QPalette::ButtonText},
	{B_CONTROL_HIGHLIGHT_COLOR, QPalette::Active, QPalette::Highlight},
	{B_CONTROL_HIGHLIGHT_TEXT_COLOR, QPalette::Active, QPalette::HighlightedText},
	{B_DISABLED_TEXT_COLOR, QPalette::Disabled, QPalette::Text},
};
static_assert(std::size(kRoles) == kSystemColorCount);

SystemColors ColorsOf(const QPalette& palette)
{
	SystemColors colors;
	for (const PaletteRole& role : kRoles) {
		const QColor color = palette.color(role.group, role.role);
		colors[role.which] = {static_cast<uint8>(color.red()), static_cast<uint8>(color.green()),
			static_cast<uint8>(color.blue()), 255};
	}
	return colors;
}

double sScale = 1;

}  // namespace

QFont BaseFont()
{
	// The condensed face: the windows' frames are fixed, and their widest texts fit them in it.
	QFont font(QStringLiteral("DejaVu Sans Condensed"));
	font.setPixelSize(static_cast<int>(kBasePixelSize));
	return font;
}

void AdoptDesktopLook(QApplication& application)
{
	// As the platform's theme gives them, before the style or the program changes anything.
	const QPalette desktop = QApplication::palette();
	const QFont desktopFont = QApplication::font();
	if (StatedByTheDesktop(desktopFont))
		sScale = std::max(1.0, PixelSize(desktopFont) / kBasePixelSize);
	SetSystemColors(ColorsOf(desktop));

	// Fusion, unless the user chose a style with Qt's -style option.
	if (TakenQtOptionValue("style") == nullptr)
		application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
	// Set as the application's own, which a theme applying its settings later leaves alone.
	application.setPalette(desktop);
	application.setFont(WindowFont());
}

double Scale()
{
	return sScale;
}

QFont WindowFont()
{
	QFont font = BaseFont();
	// Never larger than the frames scaled: the widest texts fit at the base size.
	font.setPixelSize(static_cast<int>(std::floor(kBasePixelSize * sScale + 1e-6)));
	return font;
}

}  // namespace kit
