// SPDX-License-Identifier: MIT
#include "StringView.h"

#include "StateChange.h"

// Keeps the line of text in the view's core, where SetText() writes it under a StateChange, for
// the constructor as well as for later callers.
BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode,
	uint32 flags) :
	BView(std::make_shared<kit::StringCore>(kit::ViewKind::StringView, this, frame, resizingMode,
			  flags),
		name)
{
	SetText(text);
	SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
}

BStringView::~BStringView() = default;

const char* BStringView::Text() const
{
	// The pointer leads into the core's string, so it holds only until the text is next set.
	return kit::Access::CoreAs<kit::StringCore>(*this).text.c_str();
}

void BStringView::SetText(const char* text)
{
	kit::StateChange change(*this);
	kit::Access::CoreAs<kit::StringCore>(*this).text = text != nullptr ? text : "";
}
