// SPDX-License-Identifier: MIT
#include "Escaping.h"

namespace {

// Rewrites control characters as visible \xHH text, byte by byte, after a quick scan that lets
// text without suspect bytes be copied whole.
void AppendHex(std::string& out, unsigned char c)
{
	constexpr std::string_view kDigits = "0123456789abcdef";
	out += "\\x";
	out += kDigits[c >> 4];
	out += kDigits[c & 15];
}

bool IsC1Control(std::string_view text, size_t at)
{
	// A 0xC2 that ends the text starts no control character and is kept.
	return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
		static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
		static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text, bool keepLineFeeds)
{
	// The table lets line feeds pass, so they need their own search when they are not kept.
	if (!MayHoldControls(text) && (keepLineFeeds || text.find('\n') == std::string_view::npos)) {
		out += text;
		return;
	}
	for (size_t i = 0; i < text.size(); i++) {
		const auto c = static_cast<unsigned char>(text[i]);
		if (IsC1Control(text, i)) {
			AppendHex(out, c);
			AppendHex(out, static_cast<unsigned char>(text[++i]));
		} else if ((c < 0x20 && c != '\t' && (c != '\n' || !keepLineFeeds)) || c == 0x7F) {
			AppendHex(out, c);
		} else {
			out += static_cast<char>(c);
		}
	}
}
