// SPDX-License-Identifier: MIT
// The plain list reader and the writers on every input (CheatFileChecks.h).
#include "CheatFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	fuzz::CheckCheatReader("list", data, size);
	return 0;
}
