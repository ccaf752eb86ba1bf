// SPDX-License-Identifier: MIT
// A text view: an area of text, wrapped at the width of its text rectangle (in the view's
// coordinates). Editable and selectable unless told otherwise.
#ifndef TEXT_VIEW_H
#define TEXT_VIEW_H

#include <View.h>

struct text_run_array;  // styled runs; the kit shows all text in the plain font

namespace kit {
struct TextCore;
}

class BTextView : public BView {
public:
	BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags);
	virtual ~BTextView();

	void SetText(const char* text, const text_run_array* runs = nullptr);
	const char* Text() const;
	int32 TextLength() const;  // in bytes

	void MakeEditable(bool editable = true);
	void MakeSelectable(bool selectable = true);
	// Letters the user types or pastes go in upper case; a text the program sets stays as it is.
	void MakeUpperCase(bool upperCase = true);
	// Limits the text to max bytes: typing beyond it is refused, and a longer text is cut.
	void SetMaxBytes(int32 max);
	int32 MaxBytes() const;

private:
	friend struct kit::Access;

	kit::TextCore& State() const;
	// After every change of the text, typed or written.
	void TextChanged();
};

#endif  // TEXT_VIEW_H
