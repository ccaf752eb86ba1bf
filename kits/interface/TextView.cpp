// SPDX-License-Identifier: MIT
#include "TextView.h"

#include <TextControl.h>
#include <Window.h>

#include <algorithm>

#include "StateChange.h"

using kit::StateChange;

// Keeps the text and its editing rules in a TextCore, reached through State(), and writes them
// under a StateChange. SetText() and a cut made by SetMaxBytes() also raise the generation and
// then call TextChanged(), which posts the modification message when the view is the field of a
// text control.
BTextView::BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode,
	uint32 flags) :
	BView(
		std::make_shared<kit::TextCore>(kit::ViewKind::TextArea, this, frame, resizingMode, flags),
		name)
{
	State().textRect = textRect;
}

BTextView::~BTextView() = default;

kit::TextCore& BTextView::State() const
{
	return kit::Access::CoreAs<kit::TextCore>(*this);
}

void BTextView::SetText(const char* text, const text_run_array*)
{
	StateChange change(*this);
	State().text = text != nullptr ? text : "";
	State().generation++;
	TextChanged();
}

const char* BTextView::Text() const
{
	return State().text.c_str();
}

int32 BTextView::TextLength() const
{
	return static_cast<int32>(State().text.size());
}

void BTextView::MakeEditable(bool editable)
{
	StateChange change(*this);
	State().editable = editable;
}

void BTextView::MakeSelectable(bool selectable)
{
	StateChange change(*this);
	State().selectable = selectable;
}

void BTextView::MakeUpperCase(bool upperCase)
{
	StateChange change(*this);
	State().upperCase = upperCase;
}

void BTextView::SetMaxBytes(int32 max)
{
	StateChange change(*this);
	kit::TextCore& state = State();
	// A negative limit counts as 0, which empties the text.
	state.maxBytes = std::max<int32>(max, 0);
	// The cut keeps characters whole: with a limit of 4, "abcé" has 5 bytes in UTF-8 and is cut to
	// the 3 bytes of "abc".
	const std::size_t keep = kit::CutPoint(state.text, state.maxBytes);
	// A text that already fits keeps its generation and sends no message.
	if (keep < state.text.size()) {
		state.text.resize(keep);
		state.generation++;
		TextChanged();
	}
}

int32 BTextView::MaxBytes() const
{
	return State().maxBytes;
}

void BTextView::TextChanged()
{
	// The field of a text control: every change of its text sends the control's modification
	// message.
	if (State().kind != kit::ViewKind::TextField || Window() == nullptr || Parent() == nullptr)
		return;
	// The cast relies on the kind tested above: the parent of a TextField must be a BTextControl.
	if (BMessage* message = static_cast<BTextControl*>(Parent())->ModificationMessage())
		Window()->PostMessage(message);
}
