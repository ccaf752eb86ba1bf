// SPDX-License-Identifier: MIT
// The MiSTer cheat-zip reader, for NES cheats, and the writers on every input
// (CheatFileChecks.h).
#include "CheatFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	fuzz::CheckCheatReader("mister", data, size, Console::Nes);
	return 0;
}
