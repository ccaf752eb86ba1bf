// SPDX-License-Identifier: MIT
// Runs work over the indexes [0, count) on a number of threads. The range is handed out in chunks
// from one shared counter, so a thread that finishes early takes more and none waits idle.
#pragma once

#include <cstdint>
#include <functional>

// Calls work(begin, end) for disjoint ranges that together cover [0, count), on `threads` threads,
// and returns when all are done.
void ParallelFor(uint64_t count, unsigned threads,
	const std::function<void(uint64_t, uint64_t)>& work);
