// SPDX-License-Identifier: MIT
#include <String.h>
#include <SupportDefs.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

BString& BString::operator<<(const BString& text)
{
	Append(text.Data(), text.fLength);
	return *this;
}

BString& BString::operator<<(const char* text)
{
	Append(text, BoundedLength(text, kMaxLength));
	return *this;
}

void BString::Assign(const char* text, int32 length)
{
	if (length > fCapacity) {
		// The old text is dropped, so there is nothing to carry over.
		fLength = 0;
		Grow(length, text, length);
		return;
	}
	char* data = Data();
	if (length > 0)
		std::memmove(data, text, static_cast<size_t>(length));
	data[length] = '\0';
	fLength = length;
}

// A result longer than kMaxLength is refused: the text stays as it was. Sizes are reckoned in
// 64 bits, so that neither the sum nor the doubled capacity can overflow.
void BString::Append(const char* text, int32 length)
{
	if (length <= 0)
		return;
	const int64_t needed = int64_t{fLength} + length;
	if (needed > kMaxLength)
		return;
	if (needed > fCapacity) {
		const int64_t doubled = 2 * int64_t{fCapacity};
		const int64_t capacity = std::min<int64_t>(std::max(needed, doubled), kMaxLength);
		Grow(static_cast<int32>(capacity), text, length);
		return;
	}
	// text may lie in this string's own buffer, but always before the end being written.
	char* data = Data();
	std::memcpy(data + fLength, text, static_cast<size_t>(length));
	fLength += length;
	data[fLength] = '\0';
}

void BString::Grow(int32 capacity, const char* extra, int32 extraLength)
{
	char* block = new char[static_cast<size_t>(capacity) + 1]();
	std::memcpy(block, Data(), static_cast<size_t>(fLength));
	if (extraLength > 0)
		std::memcpy(block + fLength, extra, static_cast<size_t>(extraLength));
	const int32 length = fLength + extraLength;
	Release();
	fHeap = block;
	fCapacity = capacity;
	fLength = length;
}

void BString::Release()
{
	if (IsOnHeap())
		delete[] fHeap;
}
