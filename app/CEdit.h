// SPDX-License-Identifier: MIT
#ifndef CEDIT_H
#define CEDIT_H

#include <TextControl.h>

#include "CString.h"

// The entry field of the converter windows. SetDlgItemText writes only a text that differs
// from the one shown, so the windows can fill each other's fields without an endless chain
// of modification messages.
class CEdit : public BTextControl {
public:
	CEdit(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
		uint32 resizingMode, uint32 flags);
	~CEdit() override;

	void SetFocus();
	void SetMaxChars(int count);
	void GetDlgItemText(CString& text);
	void SetDlgItemText(CString text);
};

#endif
