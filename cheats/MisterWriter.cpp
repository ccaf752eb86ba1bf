// SPDX-License-Identifier: MIT
// MiSTer's cheat zip: one file "Name.gg" an entry, sorted as MiSTer lists them, each part one
// 16-byte code. The cores patch
// the cartridge ROM: a RAM write is not held, nor an enabled flag (every cheat starts disabled).
#include <set>

#include "FormatFunctions.h"
#include "MisterZip.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "MiSTer";

void Put(std::string& out, uint32_t value)
{
	for (size_t i = 0; i < 4; i++)
		out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The entry's codes, or none with the entry reported.
std::optional<std::string> CodesOf(Console console, const CheatEntry& entry, EntryLosses& losses)
{
	std::optional<std::vector<PartEffect>> effects = EffectsOfParts(console, entry, kName, losses);
	if (!effects)
		return std::nullopt;
	if (effects->size() * kMisterCodeSize > kMisterLargestCheat) {
		losses.LeaveOut("it has more than the 128 codes a MiSTer cheat holds");
		return std::nullopt;
	}
	std::string codes;
	for (const PartEffect& effect : *effects) {
		if (!PatchesRom(console, effect)) {
			losses.LeaveOut("'" + PrintedEffect(console, effect) +
				"' writes outside the ROM, which a MiSTer core does not patch");
			return std::nullopt;
		}
		Put(codes, effect.compare ? 1 : 0);
		Put(codes, effect.address);
		Put(codes, effect.compare.value_or(0));
		Put(codes, effect.value);
	}
	return codes;
}

}  // namespace

void WriteMister(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	std::vector<MisterCheat> cheats;
	std::set<std::string> names;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		std::optional<Console> console = ConsoleToConvert(file, entryLosses);
		if (!console)
			continue;
		std::optional<std::string> codes = CodesOf(*console, entry, entryLosses);
		if (!codes)
			continue;
		if (entry.enabled)
			entryLosses.Note("written without its enabled flag: a MiSTer cheat starts disabled");
		if (entry.description.empty())
			entryLosses.Note(
				"it has no description, which names a MiSTer cheat: written as 'Cheat'");
		std::string name = Carried(entry.description.empty() ? "Cheat" : entry.description, "/\\",
			'_', "its description", kName, entryLosses);
		std::string unique = name;
		for (int n = 2; !names.insert(unique + ".gg").second; n++)
			unique = name + " (" + std::to_string(n) + ")";
		if (unique != name)
			entryLosses.Note("its name is taken, written as '" + unique + "'");
		cheats.push_back({unique + ".gg", *codes});
	}
	// In the order MiSTer lists them, which its reading gives back.
	SortAsListed(cheats);
	out += WriteMisterZip(cheats);
}
