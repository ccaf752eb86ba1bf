// SPDX-License-Identifier: MIT
#include "AllocationCounter.h"

#include "LargeBlocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global operator new and delete: each request is counted, then served by
// TakeLargeBlock or, when that gives null, by malloc. The array and sized forms forward to the
// plain ones.
std::atomic<long> allocations{0};

}  // namespace

long AllocationCount()
{
	return allocations;
}

void* operator new(std::size_t size)
{
	++allocations;
	if (void* block = TakeLargeBlock(size))
		return block;
	// malloc(0) may return null, which would look like a failure here, so it gets one byte.
	if (void* block = std::malloc(size == 0 ? 1 : size))
		return block;
	throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
	return operator new(size);
}

void operator delete(void* block) noexcept
{
	if (!GiveBackLargeBlock(block))
		std::free(block);
}

void operator delete[](void* block) noexcept
{
	operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept
{
	operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
	operator delete(block);
}
