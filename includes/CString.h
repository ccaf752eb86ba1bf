// SPDX-License-Identifier: MIT
// CString, the text value of the library and the program: BString with a length query, in-place
// replacement of one character, substrings and concatenation. It adds no data and no virtual
// functions, so its layout is BString's and a CString may cross between the library and the program
// by value in either direction.
//
// Positions and counts outside the text never reach outside it: Mid, Left and Right keep what lies
// inside the text (a start past the end or a negative count give the empty text), and SetAt outside
// the text changes nothing.
#ifndef ZANDOR_CSTRING_H
#define ZANDOR_CSTRING_H

#include <cstdint>

#include "String.h"

class CString : public BString {
public:
	CString() = default;
	CString(const char* text) : BString(text) {}
	CString(const char* text, long maxLength) : BString(text, ClampedLength(maxLength)) {}

	// The number of characters before the first NUL of String(): a BString never holds a NUL, so
	// this is its length.
	int GetLength() const { return Length(); }

	// Replaces the character at pos; the length stays as it was, so a NUL is not stored.
	void SetAt(int pos, char c);

	CString Mid(int start, int count) const;
	CString Left(int count) const;
	CString Right(int count) const;
	CString operator+(const CString& other) const;

private:
	// maxLength within what a BString can hold; a negative one gives the empty text.
	static std::int32_t ClampedLength(long maxLength)
	{
		return maxLength < 0        ? 0
			: maxLength > INT32_MAX ? INT32_MAX
									: static_cast<std::int32_t>(maxLength);
	}
};

#endif  // ZANDOR_CSTRING_H
