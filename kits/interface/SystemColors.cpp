// SPDX-License-Identifier: MIT
#include "SystemColors.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// A light palette for a start without the desktop's.
SystemColors sColors = {{
	{216, 216, 216, 255},  // panel background
	{0, 0, 0, 255},        // panel text
	{255, 255, 255, 255},  // document background
	{0, 0, 0, 255},        // document text
	{239, 239, 239, 255},  // control background
	{0, 0, 0, 255},        // control text
	{48, 140, 198, 255},   // highlight
	{255, 255, 255, 255},  // highlighted text
	{120, 120, 120, 255},  // disabled text
}};

double Linear(uint8 channel)
{
	const double c = channel / 255.0;
	return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(rgb_color color)
{
	return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

}  // namespace

rgb_color SystemColor(color_which which)
{
	return sColors[static_cast<std::size_t>(which)];
}

void SetSystemColors(const SystemColors& colors)
{
	sColors = colors;
}

double ContrastRatio(rgb_color a, rgb_color b)
{
	const double la = Luminance(a);
	const double lb = Luminance(b);
	return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

rgb_color TextColorOn(rgb_color background)
{
	const color_which texts[] = {B_PANEL_TEXT_COLOR, B_DOCUMENT_TEXT_COLOR, B_CONTROL_TEXT_COLOR};
	rgb_color best = SystemColor(texts[0]);
	for (const color_which text : texts) {
		if (ContrastRatio(SystemColor(text), background) > ContrastRatio(best, background))
			best = SystemColor(text);
	}
	return best;
}

}  // namespace kit
