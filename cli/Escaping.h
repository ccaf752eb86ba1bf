// SPDX-License-Identifier: MIT
// Text from files and command lines is untrusted: a control character written raw to a terminal
// can move the cursor, retitle the window or hide what comes after it. Every output of the
// command goes through these, which write each control character as \xHH (ESC as \x1b) and leave
// every other byte as it is.
#ifndef CLI_ESCAPING_H
#define CLI_ESCAPING_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// For each byte: 1 when it is, or may begin, a control character: C0 controls but tab and line
// feed, DEL, and 0xC2, which begins the UTF-8 form of the C1 controls (U+0080-U+009F).
inline constexpr std::array<uint8_t, 256> kMaybeControl = [] {
	std::array<uint8_t, 256> table{};
	for (int c = 0; c < 0x20; c++)
		table[c] = c != '\t' && c != '\n';
	table[0x7F] = 1;
	table[0xC2] = 1;
	return table;
}();

// Whether text holds a byte that may be a control character: one table lookup per byte, no branch.
inline bool MayHoldControls(std::string_view text)
{
	uint8_t any = 0;
	for (char c : text)
		any |= kMaybeControl[static_cast<unsigned char>(c)];
	return any != 0;
}

// Appends text to out with its control characters escaped. keepLineFeeds: a line feed is the
// output's own line end; else it is escaped too, for a text that must stay on one line.
void AppendEscaped(std::string& out, std::string_view text, bool keepLineFeeds = true);

#endif  // CLI_ESCAPING_H
