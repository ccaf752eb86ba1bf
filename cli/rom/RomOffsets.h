// SPDX-License-Identifier: MIT
// Where a patch of the console's address space lands in a ROM file: the file offsets (counted from
// the file's first byte, headers included) that the console shows at the patch's address. Banked
// ROMs give one candidate per bank; a compare value keeps only the candidates that hold it, as the
// device itself only substitutes a byte that equals its compare value.
#ifndef ROM_OFFSETS_H
#define ROM_OFFSETS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "RomLayout.h"

namespace rom {

struct RomPatch {
	uint32_t address = 0;  // NES addresses with bit 15 set, 8000-FFFF
	std::optional<uint8_t> compare;
	uint16_t value = 0;  // one byte, or a Genesis big-endian word
};

enum class NoOffset {
	None,
	OutsideRom,      // the console shows no byte of this ROM at the address
	OddAddress,      // Genesis: a word patch needs an even address
	NoCompareMatch,  // no candidate holds the compare value
};

struct Offsets {
	std::vector<size_t> offsets;     // ascending
	NoOffset none = NoOffset::None;  // why offsets is empty
};

Offsets FindOffsets(const RomLayout& layout, std::span<const uint8_t> file, const RomPatch& patch);

// How a NES file's mapper shows its PRG ROM at 8000-FFFF. Fixed: no banking, 32 KiB or less
// (NROM, CNROM and any mapper with no more); Unknown: a mapper whose banks are not known here,
// for which every 8 KiB bank counts as a candidate.
enum class NesBanking { Fixed, UxRom, AxRom, Mmc1, Mmc3, Unknown };
NesBanking NesBankingOf(const RomLayout& layout);

// For a NES file whose mapper's banks are not known here, the line that says every bank is a
// candidate; empty for every other file.
std::string BankingNote(const RomLayout& layout);

// How many bytes a patch writes: two for a Genesis word, one elsewhere.
size_t PatchWidth(Console console);

}  // namespace rom

#endif  // ROM_OFFSETS_H
