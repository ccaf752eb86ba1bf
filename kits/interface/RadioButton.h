// SPDX-License-Identifier: MIT
// A radio button. The radio buttons of one parent view form one group: selecting one, by a click
// or by SetValue(1), deselects the others. A click sends the button's message, also when it was
// already selected. The button and its label stand at the top of the frame.
#ifndef RADIO_BUTTON_H
#define RADIO_BUTTON_H

#include <Control.h>

class BRadioButton : public BControl {
public:
	BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	virtual ~BRadioButton();

	void SetValue(int32 value) override;
};

#endif  // RADIO_BUTTON_H
