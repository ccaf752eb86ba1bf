// SPDX-License-Identifier: MIT
#include "PastedText.h"

#include <array>

#include "TextScan.h"

namespace {

// What a character of a paste reads as.
enum class Reading { Itself, Blank, Nothing, Dash };

struct CharacterRange {
	char32_t first;
	char32_t last;
	Reading reading;
};

constexpr std::array<CharacterRange, 19> kReadings = {{
	{0x00A0, 0x00A0, Reading::Blank},    // no-break space
	{0x00AD, 0x00AD, Reading::Nothing},  // soft hyphen
	{0x1680, 0x1680, Reading::Blank},    // ogham space mark
	{0x180E, 0x180E, Reading::Nothing},  // Mongolian vowel separator
	{0x2000, 0x200A, Reading::Blank},    // en quad to hair space
	{0x200B, 0x200F,
		Reading::Nothing},  // zero-width space, joiners, left-to-right and right-to-left marks
	{0x2010, 0x2015, Reading::Dash},   // hyphen, non-breaking hyphen, figure dash to horizontal bar
	{0x2028, 0x2029, Reading::Blank},  // line and paragraph separators
	{0x202A, 0x202E, Reading::Nothing},  // directional embeddings and overrides
	{0x202F, 0x202F, Reading::Blank},    // narrow no-break space
	{0x205F, 0x205F, Reading::Blank},    // medium mathematical space
	{0x2060, 0x2064, Reading::Nothing},  // word joiner, invisible operators
	{0x2066, 0x2069, Reading::Nothing},  // directional isolates
	{0x2212, 0x2212, Reading::Dash},     // minus sign
	{0x3000, 0x3000, Reading::Blank},    // ideographic space
	{0xFE58, 0xFE58, Reading::Dash},     // small em dash
	{0xFE63, 0xFE63, Reading::Dash},     // small hyphen-minus
	{0xFEFF, 0xFEFF, Reading::Nothing},  // byte-order mark, zero-width no-break space
	{0xFF0D, 0xFF0D, Reading::Dash},     // full-width hyphen-minus
}};

struct Character {
	char32_t value;
	size_t length;  // in bytes; 1 for a byte that starts no well-formed character
};

// The UTF-8 character at text[at]; a byte that starts none is taken as it is.
Character CharacterAt(std::string_view text, size_t at)
{
	const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
	const unsigned char lead = byte(0);
	const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
	if (length == 1 || at + length > text.size())
		return {lead, 1};
	char32_t value = lead & (0x7F >> length);
	for (size_t i = 1; i < length; i++) {
		if ((byte(i) & 0xC0) != 0x80)
			return {lead, 1};
		value = value << 6 | (byte(i) & 0x3F);
	}
	return {value, length};
}

Reading ReadingOf(char32_t c)
{
	if (c < 0x80)
		return Reading::Itself;
	for (const CharacterRange& range : kReadings) {
		if (c >= range.first && c <= range.last)
			return range.reading;
	}
	return Reading::Itself;
}

}  // namespace

std::string CleanedPaste(std::string_view pasted)
{
	std::string cleaned;
	cleaned.reserve(pasted.size());
	for (size_t i = 0; i < pasted.size();) {
		const Character c = CharacterAt(pasted, i);
		switch (ReadingOf(c.value)) {
			case Reading::Itself:
				for (size_t k = 0; k < c.length; k++)
					cleaned += UpperCase(pasted[i + k]);
				break;
			case Reading::Blank:
				cleaned += ' ';
				break;
			case Reading::Dash:
				cleaned += '-';
				break;
			case Reading::Nothing:
				break;
		}
		i += c.length;
	}
	return std::string(Trimmed(cleaned));
}
