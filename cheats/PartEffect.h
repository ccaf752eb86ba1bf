// SPDX-License-Identifier: MIT
// What a part of an entry does, for the formats that store patches rather than codes: a Game
// Genie code decoded through the library, or a patch's own digits; and the way back from a patch
// to the code of a format that keeps codes.
#ifndef CHEATS_PART_EFFECT_H
#define CHEATS_PART_EFFECT_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Console.h"

struct PartEffect {
	// A code's address is the CPU's (NES 8000-FFFF); a patch's is as it was written.
	uint32_t address = 0;
	std::optional<uint32_t> compare;
	uint32_t value = 0;
	bool fromCode = false;
};

// The effect of a part in a file of the console, as its decoded reading (forms' Readings) gives
// it, or a SNES patch with a compare value as bsnes and Snes9x keep them; none for a code that is
// not decoded (encrypted, a template) or a text that is no code. Eight SNES digits without a dash
// read as a Pro Action Replay code, as the emulators read them.
std::optional<PartEffect> EffectOfPart(Console console, std::string_view part);

// The printed patch: "7E0DBE:09", "8075?05:09" (the compare value after '?').
std::string PrintedEffect(Console console, const PartEffect& effect);

// The printed Game Genie code that makes the effect; none where no code can (a patch outside the
// cartridge ROM, a compare value a SNES or Genesis code cannot hold).
std::optional<std::string> CodeOfEffect(Console console, const PartEffect& effect);

// Whether the effect is a patch of the cartridge ROM, the only memory a Game Genie changes.
bool PatchesRom(Console console, const PartEffect& effect);

// The digits of an address and of a value in the console's patches.
int AddressDigits(Console console);
int ValueDigits(Console console);

#endif  // CHEATS_PART_EFFECT_H
