// SPDX-License-Identifier: MIT
#ifndef VERT_BUTTON_H
#define VERT_BUTTON_H

#include <Button.h>

// A push button whose text is drawn down the button, one character per line. The text is
// neither copied nor freed: it must outlive the button.
class VertButton : public BButton {
public:
	VertButton(const char* verticalText, BRect frame, const char* name, const char* label,
		BMessage* message, uint32 resizingMode, uint32 flags);
	~VertButton() override;

	void Draw(BRect updateRect) override;

private:
	const char* verticalText;
	float lineHeight;
};

#endif
