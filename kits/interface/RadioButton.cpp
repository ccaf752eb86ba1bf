// SPDX-License-Identifier: MIT
#include "RadioButton.h"

#include "StateChange.h"

// Keeps the group of radio buttons under one parent consistent: turning one on walks the parent's
// children and turns off the others that are on.
BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(std::make_shared<kit::ControlCore>(kit::ViewKind::RadioButton, this, frame,
				 resizingMode, flags),
		name, label, message)
{
}

BRadioButton::~BRadioButton() = default;

void BRadioButton::SetValue(int32 value)
{
	kit::StateChange change(*this);
	BControl::SetValue(value != 0 ? 1 : 0);
	// A sibling that is turned off returns here, so the calls below go only one level deep.
	if (value == 0 || Parent() == nullptr)
		return;
	for (BView* sibling : kit::Access::Children(*Parent())) {
		auto* radio = dynamic_cast<BRadioButton*>(sibling);
		if (radio != nullptr && radio != this && radio->Value() != 0)
			radio->SetValue(0);
	}
}
