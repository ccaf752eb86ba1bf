// SPDX-License-Identifier: MIT
// Gigabyte blocks at the cost of megabytes, for tests at the limits of sizes. While a LargeBlocks
// lives, operator new serves every request from kLargeBlock bytes up to its budget from one small
// piece of memory mapped over and over, with memory of its own only in the block's last
// kPieceBytes: a block holds what is written to it only there, and elsewhere whatever was last
// written at the same place in any piece. Enough for a text of one repeated character followed by
// its NUL. A larger request fails with std::bad_alloc, as on a machine without the memory, and is
// noted.
#ifndef LARGE_BLOCKS_H
#define LARGE_BLOCKS_H

#include <cstddef>

class LargeBlocks {
public:
	static constexpr std::size_t kLargeBlock = std::size_t{64} << 20;
	static constexpr std::size_t kPieceBytes = std::size_t{8} << 20;

	explicit LargeBlocks(std::size_t largestBlock);
	~LargeBlocks();
	LargeBlocks(const LargeBlocks&) = delete;
	LargeBlocks& operator=(const LargeBlocks&) = delete;

	// The largest request over the budget so far; 0 when there was none.
	std::size_t LargestRefused() const;
};

// For operator new and delete: a large block while a LargeBlocks lives, else null; whether the
// block was one (and is now given back).
void* TakeLargeBlock(std::size_t size);
bool GiveBackLargeBlock(void* block);

#endif  // LARGE_BLOCKS_H
