// SPDX-License-Identifier: MIT
// BString, the Support Kit's text string: a sequence of 8-bit characters with value semantics.
//
// A BString never holds a NUL character, so Length() is always the length of the NUL-terminated
// String(). Texts of up to kInlineCapacity characters live inside the object and never touch the
// heap; longer texts live in a heap block from the C++ runtime's operator new[] and go back through
// operator delete[], so a string made in one module may be released by any other module that
// links this class (they share one layout and one allocator).
//
// Its integers are spelled as the standard's (SupportDefs.h's int32 is the same type): programs
// built on the installed library include this header, and get no global names from it but the
// class.
#ifndef ZANDOR_BSTRING_H
#define ZANDOR_BSTRING_H

#include <cstdint>
#include <cstring>

class BString {
public:
	BString() : fLength(0), fCapacity(kInlineCapacity), fInline{} {}
	BString(const char* text) : BString(text, kMaxLength) {}  // a null pointer is the empty text
	BString(const char* text, std::int32_t maxLength);
	BString(const BString& other);
	BString(BString&& other) noexcept : BString() { TakeFrom(other); }
	~BString()
	{
		if (IsOnHeap())
			Release();
	}

	BString& operator=(const BString& other);
	BString& operator=(BString&& other) noexcept
	{
		if (this != &other) {
			if (IsOnHeap())
				Release();
			TakeFrom(other);
		}
		return *this;
	}

	const char* String() const { return Data(); }
	std::int32_t Length() const { return fLength; }

	// The character at index: the NUL at index Length(), and also the NUL at any index outside
	// the text, so reading never leaves the buffer.
	char operator[](std::int32_t index) const
	{
		return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(fLength)
			? Data()[index]
			: '\0';
	}

	BString& operator<<(const BString& text);
	BString& operator<<(const char* text);

	// Gives the text's own buffer for writing in place, with room for at least maxLength characters
	// and the NUL; the text is kept. UnlockBuffer(length) takes it back and sets the length: -1
	// measures up to the first NUL, a given length is cut at the first NUL before it and at the
	// buffer's room, so the text stays free of NUL characters.
	char* LockBuffer(std::int32_t maxLength)
	{
		if (maxLength > fCapacity)
			Grow(maxLength);
		return Data();
	}

	BString& UnlockBuffer(std::int32_t length = -1)
	{
		if (length < 0 || length > fCapacity)
			length = fCapacity;
		fLength = IsOnHeap() ? BoundedLength(fHeap, length) : InlineLength(length);
		Data()[fLength] = '\0';
		return *this;
	}

	// UnlockBuffer for a writer that vouches for the first length characters: they hold no NUL.
	// The length is taken without looking at them (still cut at the buffer's room), so a writer
	// that knows its characters saves the measuring.
	BString& UnlockBufferWritten(std::int32_t length)
	{
		fLength = length < 0 ? 0 : length > fCapacity ? fCapacity : length;
		Data()[fLength] = '\0';
		return *this;
	}

	static constexpr std::int32_t kInlineCapacity = 15;

private:
	static constexpr std::int32_t kMaxLength = INT32_MAX;

	// The length of text up to its first NUL, at most maxLength; 0 for a null text.
	static std::int32_t BoundedLength(const char* text, std::int32_t maxLength)
	{
		if (text == nullptr)
			return 0;
		// Short texts bytewise: they are the common case, and a wide read of bytes that were
		// just stored one at a time stalls.
		std::int32_t length = 0;
		while (length < maxLength && length <= kInlineCapacity && text[length] != '\0')
			++length;
		if (length <= kInlineCapacity || length == maxLength)
			return length;
		const size_t rest = strnlen(text + length, static_cast<size_t>(maxLength - length));
		return length + static_cast<std::int32_t>(rest);
	}

	// The length of the inline text up to its first NUL, at most maxLength. The buffer is always
	// there to be read, so every character is looked at without stopping early: for a length
	// known at compile time the loop unrolls with no branch between.
	std::int32_t InlineLength(std::int32_t maxLength) const
	{
		std::int32_t length = maxLength;
#pragma GCC unroll 16
		for (std::int32_t i = maxLength - 1; i >= 0; --i) {
			if (fInline[i] == '\0')
				length = i;
		}
		return length;
	}

	bool IsOnHeap() const
	{
		return fCapacity > kInlineCapacity;
	}
	const char* Data() const
	{
		return IsOnHeap() ? fHeap : fInline;
	}
	char* Data()
	{
		return IsOnHeap() ? fHeap : fInline;
	}

	void Assign(const char* text, std::int32_t length);
	void Append(const char* text, std::int32_t length);
	// Moves the text into a heap block with room for capacity characters, keeping the old storage
	// alive until the text (and any appended part in extra) has been copied over.
	void Grow(std::int32_t capacity, const char* extra = nullptr, std::int32_t extraLength = 0);
	// Takes other's text, leaving other empty as a new string; this string's own storage must
	// already be released. The storage is taken as it is, the inline characters or the heap
	// block's address, so a move never looks at the characters.
	void TakeFrom(BString& other)
	{
		fLength = other.fLength;
		fCapacity = other.fCapacity;
		std::memcpy(fInline, other.fInline, sizeof fInline);
		other.fLength = 0;
		other.fCapacity = kInlineCapacity;
		std::memset(other.fInline, 0, sizeof other.fInline);
	}
	// Frees the heap block, if there is one; the inline callers test first to save the call.
	void Release();

	std::int32_t fLength;
	std::int32_t fCapacity;  // characters that fit besides the NUL; kInlineCapacity while inline
	union {
		char fInline[kInlineCapacity + 1];
		char* fHeap;
	};
};

// Short texts, the common case, are copied here without a call into String.cpp or libc; longer
// ones go through String.cpp.

inline BString::BString(const char* text, std::int32_t maxLength) : BString()
{
	if (text == nullptr)
		return;
	// A short text is copied while its end is looked for, so it is read only once; a character
	// found past the inline capacity sends the text to the heap.
	const std::int32_t limit = maxLength <= kInlineCapacity ? maxLength : kInlineCapacity + 1;
	std::int32_t length = 0;
	while (length < limit && text[length] != '\0') {
		fInline[length] = text[length];
		++length;
	}
	if (length > kInlineCapacity)
		Assign(text, BoundedLength(text, maxLength));
	else
		fLength = length;
}

inline BString::BString(const BString& other) : fLength(other.fLength), fCapacity(kInlineCapacity)
{
	if (other.IsOnHeap()) {
		fLength = 0;
		fInline[0] = '\0';
		Assign(other.fHeap, other.fLength);
	} else {
		std::memcpy(fInline, other.fInline, sizeof fInline);
	}
}

// Between inline texts the whole buffer is copied; anything else keeps or makes a heap block.
inline BString& BString::operator=(const BString& other)
{
	if (this == &other)
		return *this;
	if (IsOnHeap() || other.IsOnHeap()) {
		Assign(other.Data(), other.fLength);
	} else {
		fLength = other.fLength;
		std::memcpy(fInline, other.fInline, sizeof fInline);
	}
	return *this;
}

inline bool operator==(const BString& a, const BString& b)
{
	return a.Length() == b.Length() &&
		std::memcmp(a.String(), b.String(), static_cast<size_t>(a.Length())) == 0;
}

inline bool operator!=(const BString& a, const BString& b)
{
	return !(a == b);
}

#endif  // ZANDOR_BSTRING_H
