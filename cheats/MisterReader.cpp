// SPDX-License-Identifier: MIT
// MiSTer's cheat zip (MisterZip.h): each file one cheat, named after it without ".gg", sorted as
// Main_MiSTer lists them, disabled; each code a patch of the console's ROM. A file whose size is
// no whole number of codes, or none, is refused, as Main_MiSTer refuses to load it.
#include <algorithm>
#include <strings.h>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "MisterZip.h"
#include "PartEffect.h"

namespace {

uint32_t Number(std::string_view bytes, size_t at)
{
	uint32_t value = 0;
	for (size_t i = 4; i-- > 0;)
		value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
	return value;
}

std::string NameOf(std::string_view file)
{
	if (file.size() > 3 && strncasecmp(file.data() + file.size() - 3, ".gg", 3) == 0)
		file.remove_suffix(3);
	return std::string(file);
}

}  // namespace

int BidMister(std::string_view bytes)
{
	return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06") ? 60 : 0;
}

bool ReadMister(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Mister;
	file.place = EntryPlace::Record;
	std::optional<std::vector<MisterCheat>> cheats = ReadMisterZip(bytes, error);
	if (!cheats)
		return false;
	if (!file.console) {
		error = "a MiSTer cheat zip does not say whose cheats it holds: give --console";
		return false;
	}
	SortAsListed(*cheats);
	Console console = *file.console;
	for (const MisterCheat& cheat : *cheats) {
		if (cheat.codes.empty() || cheat.codes.size() % kMisterCodeSize != 0) {
			error = Quoted(cheat.name) + " is " + std::to_string(cheat.codes.size()) +
				" bytes, not a whole number of " + std::to_string(kMisterCodeSize) + "-byte codes";
			return false;
		}
		CheatEntry& entry = file.entries.emplace_back();
		entry.description = NameOf(cheat.name);
		for (size_t at = 0; at < cheat.codes.size(); at += kMisterCodeSize) {
			PartEffect effect{Number(cheat.codes, at + 4), std::nullopt,
				Number(cheat.codes, at + 12), false};
			if (Number(cheat.codes, at) & 1)
				effect.compare = Number(cheat.codes, at + 8);
			if (effect.address >> (4 * AddressDigits(console)) ||
				effect.value >> (4 * ValueDigits(console)) || effect.compare.value_or(0) > 0xFF) {
				error = Quoted(cheat.name) + ": code " + std::to_string(at / kMisterCodeSize + 1) +
					" is no patch of the " + std::string(ConsoleTitle(console));
				return false;
			}
			entry.parts.push_back(PrintedEffect(console, effect));
		}
		entry.line = static_cast<long>(file.entries.size());
		entry.index = entry.line - 1;
	}
	return true;
}
