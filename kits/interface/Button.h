// SPDX-License-Identifier: MIT
// A push button: the platform's button with its label, sending its message when clicked. A frame
// whose bottom lies above its top gets the platform button's usual height.
#ifndef BUTTON_H
#define BUTTON_H

#include <Control.h>

class BButton : public BControl {
public:
	BButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	virtual ~BButton();

	// Draws the platform's button; a subclass may draw on top of it.
	void Draw(BRect updateRect) override;
};

#endif  // BUTTON_H
