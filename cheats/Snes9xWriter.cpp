// SPDX-License-Identifier: MIT
// Snes9x's .cht as S9xSaveCheatFile writes it: BML, each cheat's codes decoded in lower case by
// S9xCheatToText. Its older binary records are read, never written.
#include "BmlCheats.h"
#include "FormatFunctions.h"

void WriteSnes9x(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	WriteBmlCheats(file, CheatFormat::Snes9x, "Snes9x", {Console::Snes}, out, losses);
}
