// SPDX-License-Identifier: MIT
// A labelled one-line text field: the label stands left, in the divider's width, the field after
// it. Its height is the field's, whatever the frame says. Every change of the text, typed or
// written with SetText(), sends the modification message to the window; the invocation message
// goes when the user presses Enter.
#ifndef TEXT_CONTROL_H
#define TEXT_CONTROL_H

#include <Control.h>

class BTextView;

class BTextControl : public BControl {
public:
	BTextControl(BRect frame, const char* name, const char* label, const char* text,
		BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	virtual ~BTextControl();

	const char* Text() const;
	// The modification message is posted to the window's queue, behind the message being handled.
	virtual void SetText(const char* text);
	void SetModificationMessage(BMessage* message);  // owned
	BMessage* ModificationMessage() const;

	// Until it is set, the divider is the label's width and a few pixels.
	void SetDivider(float width);
	float Divider() const;
	BTextView* TextView() const;

private:
	void LayOutField();

	BTextView* fTextView;
	BMessage* fModificationMessage = nullptr;
};

#endif  // TEXT_CONTROL_H
