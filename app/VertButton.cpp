// SPDX-License-Identifier: MIT
#include "VertButton.h"

#include <Font.h>

#include <cmath>

VertButton::VertButton(const char* verticalText, BRect frame, const char* name, const char* label,
	BMessage* message, uint32 resizingMode, uint32 flags) :
	BButton(frame, name, label, message, resizingMode, flags),
	verticalText(verticalText)
{
	// Fixed here: a later font change does not move the lines.
	font_height height;
	GetFontHeight(&height);
	lineHeight = static_cast<float>(
		std::ceil(double(height.ascent)) + std::ceil(double(height.descent)) - 2);
}

VertButton::~VertButton() = default;

void VertButton::Draw(BRect updateRect)
{
	BButton::Draw(updateRect);

	// A blank draws nothing but still takes its line.
	BPoint where(7, 15);
	for (const char* c = verticalText; *c != '\0'; c++) {
		DrawChar(*c, where);
		where.y += lineHeight;
	}
}
