// SPDX-License-Identifier: MIT
// A plain list as `zandor convert -f` reads it: one cheat a line, its code first ('+' between
// parts), then after a blank or a tab its description; blank lines and lines starting with '#'
// hold none. A list has no enabled flag: its entries read as disabled.
#include "CheatText.h"
#include "FormatFunctions.h"
#include "TextScan.h"

int BidList(std::string_view bytes)
{
	return bytes.find('\0') == std::string_view::npos ? 1 : 0;
}

bool ReadList(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::List;
	std::string pending;
	TextLines lines(bytes);
	TextLine line;
	while (lines.NextOfCheats(line, error)) {
		std::string_view text = Trimmed(line.text);
		if (text.empty() || text.front() == '#') {
			pending += line.bytes;
			continue;
		}
		size_t length = FirstWordLength(text);
		CheatEntry& entry = StartEntry(file, line, pending);
		entry.description = Trimmed(text.substr(length));
		std::string_view code = text.substr(0, length);
		while (!code.empty()) {
			size_t plus = code.find('+');
			if (plus != 0)
				entry.parts.emplace_back(code.substr(0, plus));
			if (plus == std::string_view::npos)
				break;
			code.remove_prefix(plus + 1);
		}
	}
	file.trailing = std::move(pending);
	return error.empty();
}
