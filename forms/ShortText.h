// SPDX-License-Identifier: MIT
// A text of at most N characters held in place, for the letters and digits of a code or a patch,
// which are short by their nature: reading one never touches the heap.
#ifndef FORMS_SHORT_TEXT_H
#define FORMS_SHORT_TEXT_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

template<size_t N>
class ShortText {
public:
	static constexpr size_t kCapacity = N;

	// Room for kCapacity characters. A writer keeps its count in a variable of its own and sets
	// it when done: counting in the text would be reloaded after each character stored.
	char* Data() { return fText.data(); }
	// The number of characters given, which may be more than the text holds: a reading can still
	// say how many it was given.
	void SetLength(size_t length) { fLength = length; }
	void Clear() { fLength = 0; }
	// Holds text, or its first N characters, with its whole length given.
	void Assign(std::string_view text)
	{
		std::copy_n(text.begin(), std::min(text.size(), N), fText.begin());
		fLength = text.size();
	}

	size_t Length() const { return fLength; }
	bool Empty() const { return fLength == 0; }
	// The characters held: the first N at most.
	std::string_view View() const { return std::string_view(fText.data(), std::min(fLength, N)); }
	char operator[](size_t index) const { return fText[index]; }

private:
	std::array<char, N> fText;
	size_t fLength = 0;
};

#endif  // FORMS_SHORT_TEXT_H
