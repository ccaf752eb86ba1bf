// SPDX-License-Identifier: MIT
#include "Control.h"

#include <Message.h>
#include <Window.h>

#include "StateChange.h"

using kit::StateChange;

// Keeps a control's label and value in the core it shares with its view, and owns the message it
// posts. The public constructor makes a plain core and delegates to the protected one, which takes
// a core made by a derived class.
BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(
		std::make_shared<kit::ControlCore>(kit::ViewKind::Plain, this, frame, resizingMode, flags),
		name, label, message)
{
}

BControl::BControl(std::shared_ptr<kit::ControlCore> core, const char* name, const char* label,
	BMessage* message) :
	BView(core, name),
	fMessage(message)
{
	core->label = label != nullptr ? label : "";
	core->viewColor = ui_color(B_PANEL_BACKGROUND_COLOR);
}

BControl::~BControl()
{
	delete fMessage;
}

kit::ControlCore& BControl::State() const
{
	return kit::Access::CoreAs<kit::ControlCore>(*this);
}

const char* BControl::Label() const
{
	return State().label.c_str();
}

void BControl::SetLabel(const char* label)
{
	// Has to outlive the write below: it holds the window's lock meanwhile, and the mirror catches
	// up afterwards.
	StateChange change(*this);
	State().label = label != nullptr ? label : "";
}

int32 BControl::Value() const
{
	return State().value;
}

void BControl::SetValue(int32 value)
{
	StateChange change(*this);
	State().value = value;
}

BMessage* BControl::Message() const
{
	return fMessage;
}

status_t BControl::Invoke(BMessage* message)
{
	BMessage* sent = message != nullptr ? message : fMessage;
	// Without a window there is nowhere to post, even when a message is given.
	if (sent == nullptr || Window() == nullptr)
		return B_ERROR;
	return Window()->PostMessage(sent);
}
