// SPDX-License-Identifier: MIT
#include "PanelView.h"

#include <Button.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <StringView.h>

#include "CEdit.h"

namespace {

// Builds a window's controls in the shared style and hands them to the view as children. Both
// AddField() forms go through MakeField() and finish setting up the field before adding it. The
// view tree then owns the control, so the CEdit pointer handed back is only for use while the view
// lives.
constexpr uint32 kFollowTopLeft = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;

}  // namespace

PanelView::PanelView(BRect bounds) : BView(bounds, "", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
{
	SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
}

CEdit* PanelView::AddField(BRect frame, const char* name, const char* label, uint32 changed,
	float divider, int maxChars)
{
	CEdit* field = MakeField(frame, name, label, changed);
	field->SetDivider(divider);
	field->SetMaxChars(maxChars);
	AddChild(field);
	return field;
}

CEdit* PanelView::AddField(BRect frame, const char* name, const char* label, uint32 changed,
	int maxChars)
{
	CEdit* field = MakeField(frame, name, label, changed);
	field->SetMaxChars(maxChars);
	AddChild(field);
	return field;
}

void PanelView::AddLabel(BRect frame, const char* text)
{
	AddChild(new BStringView(frame, "", text, kFollowTopLeft, B_WILL_DRAW));
}

void PanelView::AddButton(BRect frame, const char* label, uint32 command)
{
	// With no target set, the button sends its command to the window it is attached to, whose
	// MessageReceived() handles it.
	AddChild(new BButton(frame, "", label, new BMessage(command), kFollowTopLeft, kControlFlags));
}

CEdit* PanelView::MakeField(BRect frame, const char* name, const char* label, uint32 changed)
{
	CEdit* field = new CEdit(frame, name, label, "", nullptr, kFollowTopLeft, kControlFlags);
	// The field takes ownership of its message, so each field needs a new one.
	field->SetModificationMessage(new BMessage(changed));
	return field;
}
