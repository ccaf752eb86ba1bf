// SPDX-License-Identifier: MIT
// Mesen's cheat types (CheatType in its CheatManager.h), as its JSON names them, and the console
// each is for.
#ifndef CHEATS_MESEN_TYPES_H
#define CHEATS_MESEN_TYPES_H

#include <optional>
#include <string_view>

#include "Console.h"

struct MesenType {
	std::string_view name;           // "NesGameGenie", ...
	std::optional<Console> console;  // none for the PC Engine's
};

// The type of a name or of its number in the enumeration.
const MesenType* MesenTypeNamed(std::string_view name);
const MesenType* MesenTypeNumbered(long number);

#endif  // CHEATS_MESEN_TYPES_H
