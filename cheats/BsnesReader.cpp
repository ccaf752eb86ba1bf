// SPDX-License-Identifier: MIT
// bsnes's per-game cheats.bml, as CheatEditor::loadCheats reads it: each "cheat" node's name,
// code ('+' between codes) and enable. The codes tell the console: six address digits are the
// SNES's, four the Game Boy's (a Super Game Boy game).
#include "BmlCheats.h"
#include "FormatFunctions.h"

namespace {

std::optional<Console> ConsoleOfParts(const CheatFile& file)
{
	for (const CheatEntry& entry : file.entries) {
		for (const std::string& part : entry.parts) {
			size_t separator = part.find_first_of("?:");
			if (separator == 6)
				return Console::Snes;
			if (separator == 4)
				return Console::GameBoy;
		}
	}
	return std::nullopt;
}

}  // namespace

int BidBsnes(std::string_view bytes)
{
	return StartsWithBmlCheat(bytes) ? 60 : 0;
}

bool ReadBsnes(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Bsnes;
	if (!ReadBmlCheats(bytes, file, error))
		return false;
	if (!file.console)
		file.console = ConsoleOfParts(file).value_or(Console::Snes);
	return true;
}
