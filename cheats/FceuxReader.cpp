// SPDX-License-Identifier: MIT
// FCEUX's .cht, one NES cheat a line (FceuxLine.h). A part is the line's patch: a substitute at
// 8000-FFFF is a ROM patch as a Game Genie code makes, any other line a write to memory.
#include "CheatText.h"
#include "FceuxLine.h"
#include "FormatFunctions.h"
#include "TextScan.h"

namespace {

std::string PrintedPatch(const FceuxLine& line)
{
	std::string patch = HexDigits(line.address, 4, true);
	if (line.compare)
		patch += "?" + HexDigits(*line.compare, 2, true);
	return patch + ":" + HexDigits(line.value, 2, true);
}

// The name as FCEUX keeps it: every control character a blank.
std::string NameOf(std::string_view name)
{
	std::string kept(name);
	for (char& c : kept) {
		if (static_cast<unsigned char>(c) < 0x20)
			c = ' ';
	}
	return kept;
}

}  // namespace

int BidFceux(std::string_view bytes)
{
	std::string_view first = FirstFilledLine(bytes);
	return !first.empty() && FceuxLineOf(first) ? 70 : 0;
}

bool ReadFceux(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Fceux;
	if (!HoldsConsole(file, Console::Nes, "FCEUX", error))
		return false;
	std::string pending;
	TextLines lines(bytes);
	TextLine line;
	while (lines.NextOfCheats(line, error)) {
		if (Trimmed(line.text).empty()) {
			pending += line.bytes;
			continue;
		}
		std::optional<FceuxLine> cheat = FceuxLineOf(line.text);
		if (!cheat) {
			error = LineFault(line.number, "not an FCEUX cheat line ([S][C][:]aaaa:vv[:cc]:name)");
			return false;
		}
		CheatEntry& entry = StartEntry(file, line, pending);
		entry.description = NameOf(cheat->name);
		entry.enabled = cheat->enabled;
		entry.parts.push_back(PrintedPatch(*cheat));
	}
	file.trailing = std::move(pending);
	return error.empty();
}
