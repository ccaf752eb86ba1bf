// SPDX-License-Identifier: MIT
// Each format's bid, reader and writer, one file each, gathered in the table of CheatFormats.cpp.
#ifndef CHEATS_FORMAT_FUNCTIONS_H
#define CHEATS_FORMAT_FUNCTIONS_H

#include "CheatFormats.h"

#define CHEATS_DECLARE_FORMAT(Name)                                                                \
	int Bid##Name(std::string_view bytes);                                                         \
	bool Read##Name(std::string_view bytes, CheatFile& file, std::string& error);                  \
	void Write##Name(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses);

CHEATS_DECLARE_FORMAT(RetroArch)
CHEATS_DECLARE_FORMAT(Bsnes)
CHEATS_DECLARE_FORMAT(Snes9x)
CHEATS_DECLARE_FORMAT(Fceux)
CHEATS_DECLARE_FORMAT(Mesen)
CHEATS_DECLARE_FORMAT(Nestopia)
CHEATS_DECLARE_FORMAT(Mgba)
CHEATS_DECLARE_FORMAT(Pat)
CHEATS_DECLARE_FORMAT(SameBoy)
CHEATS_DECLARE_FORMAT(Mister)
CHEATS_DECLARE_FORMAT(List)

#undef CHEATS_DECLARE_FORMAT

#endif  // CHEATS_FORMAT_FUNCTIONS_H
