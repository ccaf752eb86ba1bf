// SPDX-License-Identifier: MIT
#include "CEdit.h"

#include <TextView.h>

#include <cstring>

CEdit::CEdit(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BTextControl(frame, name, label, text, message, resizingMode, flags)
{
	// Codes and patches are upper case, however they are typed.
	TextView()->MakeUpperCase();
}

CEdit::~CEdit() = default;

void CEdit::SetFocus()
{
	MakeFocus(true);
}

void CEdit::SetMaxChars(int count)
{
	TextView()->SetMaxBytes(count);
}

void CEdit::GetDlgItemText(CString& text)
{
	text = CString(Text());
}

void CEdit::SetDlgItemText(CString text)
{
	// An unchanged text is not written: the field keeps its caret and selection and raises no
	// modification message, which is what ends a cascade.
	if (std::strcmp(Text(), text.String()) != 0)
		SetText(text.String());
}
