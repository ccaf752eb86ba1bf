// SPDX-License-Identifier: MIT
// One line of FCEUX's cheat file, as FCEU_LoadGameCheats reads it and FCEU_FlushGameCheats writes
// it: "[S][C][:]aaaa:vv[:cc]:name". S marks a substitute, a patch of what the CPU reads, as a Game
// Genie makes; without it the value is written to memory every frame. C says a compare value cc
// follows the value; ':' first disables the cheat. The digits are lower case as written.
#ifndef CHEATS_FCEUX_LINE_H
#define CHEATS_FCEUX_LINE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FceuxLine {
	bool substitute = false;
	bool enabled = true;
	uint32_t address = 0;
	uint32_t value = 0;
	std::optional<uint32_t> compare;
	std::string_view name;
};

std::optional<FceuxLine> FceuxLineOf(std::string_view text);
std::string FceuxLineText(const FceuxLine& line);

#endif  // CHEATS_FCEUX_LINE_H
