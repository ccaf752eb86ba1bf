// SPDX-License-Identifier: MIT
// The checker's passes: each walks a whole domain (or a seeded random sample of one) through a
// conversion of libzandor.so and back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FailureLog.h"

namespace verify {

struct Pass {
	std::string name;  // chosen with --pass
	std::string what;  // printed with the figures
	uint64_t count;    // inputs checked
	std::string floor;  // the pass whose time per input this one's is measured against, or empty
	// Checks the inputs of the indexes [begin, end).
	std::function<void(uint64_t begin, uint64_t end, FailureLog& failures)> check;
};

struct Sampling {
	uint64_t seed;
	uint64_t genesisCount;  // random codes, and as many random patches
	uint64_t
		nineLetterCount;  // random Game Boy/Game Gear nine-letter codes and patches, per console
};

std::vector<Pass> AllPasses(const Sampling& sampling);

}  // namespace verify
