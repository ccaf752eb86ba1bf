// SPDX-License-Identifier: MIT
// Blanks, trimming and case for reading lines, without a search of a character set per character.
#ifndef FORMS_TEXT_SCAN_H
#define FORMS_TEXT_SCAN_H

#include <array>
#include <cstdint>
#include <string_view>

// A blank, a tab, or one of \v, \f and \r (a line holds no \n): one comparison for the
// characters of a code, which are all above the blank.
inline bool IsBlank(char c)
{
	return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r'));
}

// The upper-case letter of a lower-case ASCII letter; any other character as it is.
inline char UpperCase(char c)
{
	return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string_view Trimmed(std::string_view text)
{
	while (!text.empty() && IsBlank(text.front()))
		text.remove_prefix(1);
	while (!text.empty() && IsBlank(text.back()))
		text.remove_suffix(1);
	return text;
}

// The length of the text's first word: up to its first blank or its end.
inline size_t FirstWordLength(std::string_view text)
{
	size_t length = 0;
	while (length < text.size() && !IsBlank(text[length]))
		length++;
	return length;
}

// The values of the upper-case hexadecimal digits, 0 for any other character.
inline constexpr std::array<uint8_t, 256> kHexValues = [] {
	std::array<uint8_t, 256> values{};
	constexpr std::string_view kDigits = "0123456789ABCDEF";
	for (size_t i = 0; i < kDigits.size(); i++)
		values[static_cast<unsigned char>(kDigits[i])] = static_cast<uint8_t>(i);
	return values;
}();

// The value of digits that the library wrote or that a reading checked: upper-case hexadecimal
// only. A table, since a branch per random digit costs more than the rest of a line.
inline uint32_t HexValue(std::string_view digits)
{
	uint32_t value = 0;
	for (char c : digits)
		value = value * 16 + kHexValues[static_cast<unsigned char>(c)];
	return value;
}

#endif  // FORMS_TEXT_SCAN_H
