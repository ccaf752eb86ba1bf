// SPDX-License-Identifier: MIT
#include "ViewCore.h"

namespace kit {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsContinuation(char byte)
{
	return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The character that starts at text[at], which starts one.
char32_t CharacterAt(const std::string& text, std::size_t at)
{
	const auto lead = static_cast<unsigned char>(text[at]);
	const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
	char32_t value = length == 1 ? lead : lead & (0x7F >> length);
	for (std::size_t i = 1; i < length && at + i < text.size() && IsContinuation(text[at + i]); i++)
		value = value << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
	return value;
}

std::size_t PreviousStart(const std::string& text, std::size_t at)
{
	do
		at--;
	while (at > 0 && IsContinuation(text[at]));
	return at;
}

// Marks that are drawn with the character before them.
bool Extends(char32_t c)
{
	return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
		(c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
		(c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
		(c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
		(c >= 0xE0100 && c <= 0xE01EF) || c == kZeroWidthJoiner;
}

bool IsRegionalIndicator(char32_t c)
{
	return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Whether the character at text[at] belongs with the one before it. Flags are pairs of regional
// indicators: one closes a pair when an odd number of them stand right before it.
bool JoinsPrevious(const std::string& text, std::size_t at)
{
	const char32_t next = CharacterAt(text, at);
	const char32_t previous = CharacterAt(text, PreviousStart(text, at));
	if (Extends(next) || previous == kZeroWidthJoiner)
		return true;
	if (!IsRegionalIndicator(next))
		return false;
	std::size_t before = 0;
	for (std::size_t i = at;
		 i > 0 && IsRegionalIndicator(CharacterAt(text, PreviousStart(text, i)));
		 i = PreviousStart(text, i))
		before++;
	return before % 2 == 1;
}

}  // namespace

std::size_t CutPoint(const std::string& text, int32 max)
{
	std::size_t cut = max > 0 ? static_cast<std::size_t>(max) : 0;
	if (cut >= text.size())
		return text.size();
	while (cut > 0 && IsContinuation(text[cut]))
		cut--;
	while (cut > 0 && JoinsPrevious(text, cut))
		cut = PreviousStart(text, cut);
	return cut;
}

}  // namespace kit
