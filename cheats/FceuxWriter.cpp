// SPDX-License-Identifier: MIT
// FCEUX's .cht: one line a patch, so an entry of several parts becomes as many lines of its name.
// A patch of the cartridge ROM (8000-FFFF) is written as a substitute, as FCEUX adds a Game Genie
// code; any other address as a write to memory.
#include "FceuxLine.h"
#include "FormatFunctions.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "FCEUX";

}  // namespace

void WriteFceux(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == CheatFormat::Fceux;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		if (PutKept(file, i, CheatFormat::Fceux, out))
			continue;
		std::optional<std::vector<PartEffect>> effects =
			OneConsolesPatches(file, entry, Console::Nes, kName, entryLosses);
		if (!effects)
			continue;
		std::string name =
			Carried(entry.description, "", ' ', "its description", kName, entryLosses);
		for (const PartEffect& effect : *effects) {
			FceuxLine line;
			line.substitute = PatchesRom(Console::Nes, effect);
			line.enabled = entry.enabled;
			line.address = effect.address;
			line.value = effect.value;
			line.compare = effect.compare;
			line.name = name;
			out += FceuxLineText(line);
		}
	}
	if (sameFormat)
		out += file.trailing;
}
