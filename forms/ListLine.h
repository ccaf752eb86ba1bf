// SPDX-License-Identifier: MIT
// A line of a code list, as the command reads a list file and the program reads a paste: its first
// word is the item (a code, a patch, or the codes of one cheat joined with '+'), the rest of it,
// trimmed, the item's description. A blank line and a comment (a line starting with '#') hold no
// item.
#ifndef FORMS_LIST_LINE_H
#define FORMS_LIST_LINE_H

#include <optional>
#include <string_view>

#include "TextScan.h"

struct ListLine {
	std::string_view item;
	std::string_view description;
};

// Reads line (which holds no '\n') into read, for a caller that reads many lines; false for a line
// without an item.
inline bool ReadListLine(std::string_view line, ListLine& read)
{
	const std::string_view trimmed = Trimmed(line);
	if (trimmed.empty() || trimmed.front() == '#')
		return false;
	const size_t end = FirstWordLength(trimmed);
	read.item = trimmed.substr(0, end);
	read.description = Trimmed(trimmed.substr(end));
	return true;
}

// The item of the first line of text that holds one.
inline std::optional<std::string_view> FirstListItem(std::string_view text)
{
	while (!text.empty()) {
		const size_t end = text.find('\n');
		ListLine line;
		if (ReadListLine(text.substr(0, end), line))
			return line.item;
		text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
	}
	return std::nullopt;
}

#endif  // FORMS_LIST_LINE_H
