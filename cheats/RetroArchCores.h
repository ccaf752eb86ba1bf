// SPDX-License-Identifier: MIT
// How RetroArch's cores read a .cht's cheatN_code, where they read it differently from the printed
// forms that a cheat file keeps: a file for one core has its codes rewritten so that core takes
// them.
//
//   bsnes     one code a cheat, decoded in lower case ("7e0dbe=09"); the parts of an entry become
//             entries "Name (1/2)", "Name (2/2)"
//   snes9x    Game Genie codes with their dash, patches decoded as S9xTextToCheat reads them
//   mesen     one code a cheat: the parts of an entry become entries of their own
//   gambatte  no entry mixing Game Genie and other parts (gambatte reads a whole entry as Game
//             Genie codes when one part has a dash): such an entry becomes one of each
//   fceumm    NES: Game Genie letters, patches "0075:09" and "8075?05:09"; a code field of at
//   nestopia  most 1023 bytes (fceumm) or 255 (nestopia), longer entries split
//   genesis_plus_gx, picodrive
//             Genesis and Game Gear: dashed Game Genie codes, patches "FF0100:0009", "C000:09"
//             and, with a compare value, "CC8075:09"; code fields of at most 255 bytes
//   mgba      Game Boy: dashed Game Genie codes, RAM writes as GameShark codes "0109A0C0", ROM
//             patches as the Game Genie codes that make them
//   sameboy   no cheats: every entry is reported
#ifndef CHEATS_RETRO_ARCH_CORES_H
#define CHEATS_RETRO_ARCH_CORES_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheatFormats.h"

enum class RetroArchCore {
	Bsnes,
	Snes9x,
	Mesen,
	Gambatte,
	Fceumm,
	Nestopia,
	GenesisPlusGx,
	Picodrive,
	Mgba,
	Sameboy
};

std::optional<RetroArchCore> RetroArchCoreNamed(std::string_view name);
// "bsnes, snes9x, mesen, gambatte, ...".
std::string RetroArchCoreNames();

struct CoreFile {
	CheatFile file;
	// For each entry of file, the entry of the original file it comes from.
	std::vector<size_t> origins;
};

// The file with its codes as the core reads them; what the core cannot take is reported in
// losses, by the original file's entries.
CoreFile FileForCore(RetroArchCore core, const CheatFile& file, std::vector<CheatLoss>& losses);

#endif  // CHEATS_RETRO_ARCH_CORES_H
