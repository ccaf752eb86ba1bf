// SPDX-License-Identifier: MIT
// bsnes's cheats.bml as CheatEditor::saveCheats writes it, each code decoded in lower case as its
// cheat window stores it: SNES cheats, and Game Boy cheats for the games it runs on the Super
// Game Boy.
#include "BmlCheats.h"
#include "FormatFunctions.h"

void WriteBsnes(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	WriteBmlCheats(file, CheatFormat::Bsnes, "bsnes", {Console::Snes, Console::GameBoy}, out,
		losses);
}
