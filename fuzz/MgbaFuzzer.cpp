// SPDX-License-Identifier: MIT
// The mGBA cheat-file reader and the writers on every input (CheatFileChecks.h).
#include "CheatFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	fuzz::CheckCheatReader("mgba", data, size);
	return 0;
}
