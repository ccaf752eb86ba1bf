// SPDX-License-Identifier: MIT
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Large enough that handing out a chunk costs nothing next to converting it, small enough that
// the threads end together.
constexpr uint64_t kChunk = uint64_t{1} << 16;

}  // namespace

void ParallelFor(uint64_t count, unsigned threads,
	const std::function<void(uint64_t, uint64_t)>& work)
{
	std::atomic<uint64_t> next{0};
	const auto worker = [&] {
		for (uint64_t begin = next.fetch_add(kChunk); begin < count; begin = next.fetch_add(kChunk))
			work(begin, std::min(count, begin + kChunk));
	};
	std::vector<std::thread> pool;
	for (unsigned i = 1; i < threads; i++)
		pool.emplace_back(worker);
	worker();
	for (std::thread& thread : pool)
		thread.join();
}
