// SPDX-License-Identifier: MIT
// A control: a view with a label and a value that sends its message (a copy) to its window when
// the user operates it. The control owns its message.
#ifndef CONTROL_H
#define CONTROL_H

#include <View.h>

class BMessage;

namespace kit {
struct ControlCore;
}

class BControl : public BView {
public:
	BControl(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode, uint32 flags);
	virtual ~BControl();

	const char* Label() const;
	void SetLabel(const char* label);
	int32 Value() const;
	virtual void SetValue(int32 value);
	BMessage* Message() const;

	// Posts a copy of message, or of Message() when null, to the window. B_ERROR without either.
	virtual status_t Invoke(BMessage* message = nullptr);

protected:
	BControl(std::shared_ptr<kit::ControlCore> core, const char* name, const char* label,
		BMessage* message);

private:
	kit::ControlCore& State() const;

	BMessage* fMessage;
};

#endif  // CONTROL_H
