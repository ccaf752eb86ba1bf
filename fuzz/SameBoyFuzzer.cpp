// SPDX-License-Identifier: MIT
// The SameBoy cheat-database reader and the writers on every input (CheatFileChecks.h).
#include "CheatFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	fuzz::CheckCheatReader("sameboy", data, size);
	return 0;
}
