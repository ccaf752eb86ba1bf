// SPDX-License-Identifier: MIT
#include "TextControl.h"

#include <Message.h>
#include <TextView.h>
#include <Window.h>

#include <algorithm>

#include "FontMetrics.h"
#include "InterfacePlatform.h"
#include "StateChange.h"

namespace {

// The room between a label and its field when the divider is left to the kit.
constexpr float kLabelSpacing = 5;

// Builds a labelled field from a control core and a child text view. The text lives in the child,
// so Text() and SetText() pass through to it, while the divider lives in the control's core. The
// constructor and SetDivider() store the divider first and then call LayOutField(), which places
// the child by it.
BRect FieldHeightFrame(BRect frame)
{
	// The bottom edge is inclusive: a field 24 pixels high with its top at 10 ends at 33.
	frame.bottom = frame.top + static_cast<float>(kit::platform::PlainFont().fieldHeight - 1);
	return frame;
}

float DefaultDivider(const char* label)
{
	// Without a label there is no spacing either, and the field takes the full width.
	if (label == nullptr || *label == '\0')
		return 0;
	return kit::platform::PlainFont().StringWidth(label) + kLabelSpacing;
}

// The one-line field: a text view the kit shows as a line edit, which follows the control's width.
BTextView* NewField(uint32 flags)
{
	auto* field = new BTextView(BRect(), "_input_", BRect(),
		B_FOLLOW_LEFT | B_FOLLOW_RIGHT | B_FOLLOW_TOP, flags);
	// BTextView's constructor makes a text area; this kind is what lets TextChanged() find the
	// control.
	kit::Access::Core(*field)->kind = kit::ViewKind::TextField;
	return field;
}

}  // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
	BMessage* message, uint32 resizingMode, uint32 flags) :
	BControl(std::make_shared<kit::TextControlCore>(kit::ViewKind::TextControl, this,
				 FieldHeightFrame(frame), resizingMode, flags),
		name, label, message),
	fTextView(NewField(flags))
{
	kit::Access::CoreAs<kit::TextControlCore>(*this).divider = DefaultDivider(label);
	LayOutField();
	// The field has no parent or window yet, so the first text sends no modification message.
	fTextView->SetText(text);
	AddChild(fTextView);
}

BTextControl::~BTextControl()
{
	// The text view is not freed here, because it goes with the other child views in BView's
	// destructor.
	delete fModificationMessage;
}

const char* BTextControl::Text() const
{
	return fTextView->Text();
}

void BTextControl::SetText(const char* text)
{
	fTextView->SetText(text);
}

void BTextControl::SetModificationMessage(BMessage* message)
{
	kit::StateChange change(*this);
	if (message != fModificationMessage) {
		delete fModificationMessage;
		fModificationMessage = message;
	}
}

BMessage* BTextControl::ModificationMessage() const
{
	return fModificationMessage;
}

void BTextControl::SetDivider(float width)
{
	kit::StateChange change(*this);
	kit::Access::CoreAs<kit::TextControlCore>(*this).divider = std::max(width, 0.0f);
	LayOutField();
}

float BTextControl::Divider() const
{
	return kit::Access::CoreAs<kit::TextControlCore>(*this).divider;
}

BTextView* BTextControl::TextView() const
{
	return fTextView;
}

void BTextControl::LayOutField()
{
	const BRect bounds = Bounds();
	// With a right edge of 99 and a divider of 150, the field starts at 99 and is one pixel wide;
	// Divider() still gives 150.
	const float left = std::min(Divider(), bounds.right);
	kit::StateChange change(*fTextView);
	kit::Access::Core(*fTextView)->frame = BRect(left, 0, bounds.right, bounds.bottom);
}
