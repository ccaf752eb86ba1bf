// SPDX-License-Identifier: MIT
// What patching a ROM file with a list of items does to it: the bytes each item writes at each
// offset it reaches, which items `patch` must refuse (no offset, or several candidates with no
// compare value to choose, unless every candidate is wanted), and the lines that show it all.
#ifndef ROM_EDITS_H
#define ROM_EDITS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PatchWrites.h"
#include "RomOffsets.h"

namespace rom {

// The bytes a patch writes at one offset: one, or a Genesis word's two, high byte first.
struct PatchBytes {
	uint8_t bytes[2];
	size_t width;
};
PatchBytes BytesOf(Console console, const RomPatch& patch);

// Why patch cannot apply a patch whose offsets were found, or empty when it can.
std::string RefusalOf(const Offsets& found, const RomPatch& patch, bool everyCandidate);

// Why no offset was found, for the user: "the address is outside the ROM", ...
std::string NoOffsetReason(NoOffset none, const RomPatch& patch);

// Writes the patch's bytes at every offset found, for the part of that index.
void AddWrites(Console console, const Offsets& found, const RomPatch& patch, size_t part,
	PatchedCopy& copy);

// Upper-case hexadecimal, at least digits long: "7FDC", "0A".
std::string HexText(unsigned value, int digits);

// "LABEL<tab>0xOFFSET<tab>BYTES NOW<tab>BYTES WRITTEN", and a tab and extra when it is not empty.
void AppendWhereLine(std::string& out, std::string_view label, size_t offset,
	std::span<const uint8_t> file, const PatchBytes& written, std::string_view extra);

}  // namespace rom

#endif  // ROM_EDITS_H
