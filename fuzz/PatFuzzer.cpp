// SPDX-License-Identifier: MIT
// The .pat cheat-file reader and the writers on every input (CheatFileChecks.h).
#include "CheatFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	fuzz::CheckCheatReader("pat", data, size);
	return 0;
}
