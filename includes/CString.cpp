// SPDX-License-Identifier: MIT
#include "CString.h"

#include <algorithm>

void CString::SetAt(int pos, char c)
{
	if (pos < 0 || pos >= GetLength() || c == '\0')
		return;
	// The length is read before the buffer is locked and handed back on unlocking, so the text
	// keeps its size.
	const int length = GetLength();
	LockBuffer(length)[pos] = c;
	UnlockBuffer(length);
}

CString CString::Mid(int start, int count) const
{
	// The part of [start, start + count) that lies inside the text, computed without overflow.
	const long long length = GetLength();
	const long long first = std::clamp<long long>(start, 0, length);
	// With first as the lower bound, a negative count gives an empty range; for "ABCDE", Mid(3,
	// 10) has first 3 and last 5, giving "DE".
	const long long last =
		std::clamp<long long>(static_cast<long long>(start) + count, first, length);
	return CString(String() + first, static_cast<long>(last - first));
}

CString CString::Left(int count) const
{
	return Mid(0, count);
}

CString CString::Right(int count) const
{
	const int length = GetLength();
	// Clamping keeps the start below from going negative: Right(9) of "ABC" becomes Mid(0, 3).
	const int kept = std::clamp(count, 0, length);
	return Mid(length - kept, kept);
}

CString CString::operator+(const CString& other) const
{
	// Appending to a copy leaves both operands unchanged.
	CString joined(*this);
	joined << other;
	return joined;
}
