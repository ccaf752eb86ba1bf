// SPDX-License-Identifier: MIT
// mGBA's .cheats, as mCheatParseFile reads it: "# Name" starts a cheat, "!disabled" before it
// disables it and other "!" lines are directives of the cheats that follow (the code type, such
// as "!GSAv1"), and every other line is one of the cheat's codes. Lines are trimmed.
#include "CheatText.h"
#include "FormatFunctions.h"
#include "TextScan.h"

int BidMgba(std::string_view bytes)
{
	bool directive = false;
	bool named = false;
	TextLines lines(bytes.substr(0, 4096));
	TextLine line;
	while (lines.Next(line)) {
		std::string_view text = Trimmed(line.text);
		if (text.starts_with('!'))
			directive = true;
		else if (text.starts_with('#'))
			named = true;
		// A code line holds one code: a line with a blank inside is a list's "CODE description".
		else if (!text.empty() && FirstWordLength(text) != text.size())
			return 0;
	}
	return directive ? 50 : named ? 20 : 0;
}

bool ReadMgba(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Mgba;
	std::string pending;  // lines before the next cheat's name
	std::vector<std::pair<std::string, std::string>> directives;
	bool disabled = false;
	CheatEntry* entry = nullptr;
	TextLines lines(bytes);
	TextLine line;
	while (lines.NextOfCheats(line, error)) {
		std::string_view text = Trimmed(line.text);
		if (text.starts_with('!')) {
			std::string_view directive = Trimmed(text.substr(1));
			if (directive == "disabled")
				disabled = true;
			else
				directives.emplace_back("directive", directive);
			pending += line.bytes;
			entry = nullptr;
			continue;
		}
		if (text.starts_with('#')) {
			entry = &file.entries.emplace_back();
			entry->description = Trimmed(text.substr(1));
			entry->enabled = !disabled;
			entry->fields = std::move(directives);
			directives.clear();
			disabled = false;
			entry->line = line.number;
			entry->index = static_cast<long>(file.entries.size() - 1);
			entry->source = std::move(pending);
			pending.clear();
			entry->source += line.bytes;
			continue;
		}
		if (text.empty() || !entry) {
			pending += line.bytes;
			continue;
		}
		entry->parts.emplace_back(text);
		entry->source += line.bytes;
	}
	file.trailing = std::move(pending);
	return error.empty();
}
