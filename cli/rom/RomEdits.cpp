// SPDX-License-Identifier: MIT
#include "RomEdits.h"

#include <cstdio>

namespace rom {

namespace {

void AppendHexByte(std::string& out, uint8_t byte)
{
	out += kHexDigits[byte >> 4];
	out += kHexDigits[byte & 0xF];
}

}  // namespace

// digits is a minimum width, so a longer value is never cut to it; a 32-bit value needs at most
// eight digits, well within the buffer.
std::string HexText(unsigned value, int digits)
{
	char text[16];
	std::snprintf(text, sizeof text, "%0*X", digits, value);
	return text;
}

// A Genesis value of 4E71 gives the bytes 4E, 71 and width 2; for a one-byte console the second
// byte is filler that width keeps out of use.
PatchBytes BytesOf(Console console, const RomPatch& patch)
{
	if (PatchWidth(console) == 2)
		return {{uint8_t(patch.value >> 8), uint8_t(patch.value)}, 2};
	return {{uint8_t(patch.value), 0}, 1};
}

std::string NoOffsetReason(NoOffset none, const RomPatch& patch)
{
	switch (none) {
		case NoOffset::OutsideRom:
			return "the address is outside the ROM";
		case NoOffset::OddAddress:
			return "the address is odd; a Genesis patch writes a word at an "
				   "even address";
		case NoOffset::NoCompareMatch:
			return "no candidate holds the compare value " + HexText(patch.compare.value_or(0), 2);
		case NoOffset::None:
			break;
	}
	return {};
}

// Several offsets pass when the patch has a compare value or every candidate is wanted, and
// AddWrites then writes to all of them.
std::string RefusalOf(const Offsets& found, const RomPatch& patch, bool everyCandidate)
{
	if (found.offsets.empty())
		return NoOffsetReason(found.none, patch);
	if (found.offsets.size() > 1 && !patch.compare && !everyCandidate)
		return std::to_string(found.offsets.size()) +
			" candidate offsets and no compare value "
			"to choose between them; use a code with a compare value, or --all";
	return {};
}

void AddWrites(Console console, const Offsets& found, const RomPatch& patch, size_t part,
	PatchedCopy& copy)
{
	// Refuses nothing itself, so RefusalOf has to be asked first; clashes between parts are left
	// to PatchedCopy::Write to record.
	const PatchBytes bytes = BytesOf(console, patch);
	for (size_t offset : found.offsets)
		for (size_t i = 0; i < bytes.width; ++i)
			copy.Write(offset + i, bytes.bytes[i], part);
}

void AppendWhereLine(std::string& out, std::string_view label, size_t offset,
	std::span<const uint8_t> file, const PatchBytes& written, std::string_view extra)
{
	out += label;
	out += "\t0x";
	out += HexText(unsigned(offset), 1);
	out += '\t';
	// The current bytes come from file, which must hold width bytes from offset on; pass the
	// unpatched bytes to show what the patch replaces.
	for (size_t i = 0; i < written.width; ++i)
		AppendHexByte(out, file[offset + i]);
	out += '\t';
	for (size_t i = 0; i < written.width; ++i)
		AppendHexByte(out, written.bytes[i]);
	if (!extra.empty()) {
		out += '\t';
		out += extra;
	}
	out += '\n';
}

}  // namespace rom
