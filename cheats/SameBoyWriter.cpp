// SPDX-License-Identifier: MIT
// SameBoy's binary .cht as GB_save_cheats writes it on a little-endian machine: one record a
// patch (an entry of several parts becomes as many cheats), every bank unless the entry was read
// with one, the description cut to its 127 bytes.
#include "FormatFunctions.h"
#include "SameBoyRecord.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "SameBoy";

void Put(std::string& out, uint32_t value, size_t size)
{
	for (size_t i = 0; i < size; i++)
		out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint16_t BankOf(const CheatFile& file, const CheatEntry& entry)
{
	if (file.format != CheatFormat::SameBoy)
		return kSameBoyAnyBank;
	for (const auto& [field, value] : entry.fields) {
		if (field == "bank")
			return static_cast<uint16_t>(std::stoul(value));
	}
	return kSameBoyAnyBank;
}

}  // namespace

void WriteSameBoy(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	Put(out, kSameBoyMagic, 4);
	Put(out, kSameBoyRecordSize, 4);
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		std::optional<std::vector<PartEffect>> effects =
			OneConsolesPatches(file, entry, Console::GameBoy, kName, entryLosses);
		if (!effects)
			continue;
		std::string description = entry.description.substr(0, entry.description.find('\0'));
		if (description.size() != entry.description.size() ||
			description.size() >= kSameBoyDescriptionSize) {
			entryLosses.Note("its description is cut to the " +
				std::to_string(kSameBoyDescriptionSize - 1) + " bytes SameBoy keeps");
			description.resize(std::min(description.size(), kSameBoyDescriptionSize - 1));
		}
		description.resize(kSameBoyDescriptionSize, '\0');
		for (const PartEffect& effect : *effects) {
			Put(out, effect.address, 2);
			Put(out, BankOf(file, entry), 2);
			Put(out, effect.value, 1);
			Put(out, effect.compare.value_or(0), 1);
			Put(out, effect.compare ? 1 : 0, 1);
			Put(out, entry.enabled ? 1 : 0, 1);
			out += description;
		}
	}
}
