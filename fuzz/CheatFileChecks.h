// SPDX-License-Identifier: MIT
// What every cheat-file harness checks of its reader, whatever the input: reading never crashes
// and either takes the file or says why in one line; what its own writer writes of a file taken
// reads back and is written again the same; written anew, every entry not reported reads back
// with its description, flag and effects, in any order; and every other writer takes it without
// a crash. A broken promise prints the input's format and aborts, which libFuzzer records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// console: given to the reader, for a format whose files do not tell it.
void CheckCheatReader(std::string_view format, const uint8_t* data, size_t size,
	std::optional<Console> console = std::nullopt);

}  // namespace fuzz
