// SPDX-License-Identifier: MIT
// The .pat of Genesis Plus GX, as its CheatLoad reads it: a line holding a code, after it a tab
// or blanks and the description (PicoDrive's and Gens' "CODE NAME" lines read the same), and
// lines "ON" and "OFF" that give the cheats their flags in order; a cheat without one is off.
// Codes: Genesis Game Genie "ABCD-EFGH" and Action Replay "AAAAAA:DDDD"; Game Gear Game Genie
// "DDA-AAA-XXX" and Action Replay "xxAAAA:DD" (a RAM address at C000 or above).
#include "CheatText.h"
#include "FormatFunctions.h"
#include "TextScan.h"

namespace {

// The length of the code a line starts with, as decode_cheat measures it, or 0.
size_t CodeLength(std::string_view line)
{
	if (line.size() >= 9 && line[4] == '-')
		return 9;
	if (line.size() >= 11 && line[3] == '-' && line[7] == '-')
		return 11;
	if (line.size() >= 11 && line[6] == ':' && HexNumber(line.substr(7, 4)))
		return 11;
	if (line.size() >= 9 && line[6] == ':')
		return 9;
	return 0;
}

// The part of a code: a Game Gear Action Replay code's two leading digits are not read.
std::string PartOf(std::string_view code)
{
	if (code.size() == 9 && code[6] == ':')
		return std::string(code.substr(2));
	return std::string(code);
}

}  // namespace

int BidPat(std::string_view bytes)
{
	std::string_view first = FirstFilledLine(bytes);
	size_t length = CodeLength(first);
	return length && (first.size() == length || IsBlank(first[length])) ? 50 : 0;
}

bool ReadPat(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Pat;
	size_t flagged = 0;
	bool afterCode = false;  // the line before was the code line of the last cheat
	std::string pending;
	TextLines lines(bytes);
	TextLine line;
	while (lines.NextOfCheats(line, error)) {
		size_t length = CodeLength(line.text);
		if (length) {
			CheatEntry& entry = StartEntry(file, line, pending);
			std::string_view code = line.text.substr(0, length);
			entry.parts.push_back(PartOf(code));
			entry.description = Trimmed(line.text.substr(std::min(length + 1, line.text.size())));
			if (!file.console)
				file.console = code[3] == '-' || (code[6] == ':' && length == 9) ? Console::GameGear
																				 : Console::Genesis;
			afterCode = true;
			continue;
		}
		if ((line.text == "ON" || line.text == "OFF") && flagged < file.entries.size()) {
			CheatEntry& entry = file.entries[flagged++];
			entry.enabled = line.text == "ON";
			// A flag right below its cheat, as Genesis Plus GX writes it, is one of its lines;
			// a flag elsewhere makes its cheat written anew.
			if (afterCode && flagged == file.entries.size())
				entry.source += line.bytes;
			else
				entry.Edited();
			afterCode = false;
			continue;
		}
		afterCode = false;
		if (!Trimmed(line.text).empty()) {
			error = LineFault(line.number,
				"not a line of a .pat file (CODE, a tab, the description; or ON or OFF)");
			return false;
		}
		pending += line.bytes;
	}
	file.trailing = std::move(pending);
	return error.empty();
}
