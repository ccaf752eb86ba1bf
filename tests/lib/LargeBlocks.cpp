// SPDX-License-Identifier: MIT
#include "LargeBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Serves large allocations from one small memory file that is mapped repeatedly, so that a block
// of gigabytes costs little real memory. A LargeBlocks object switches the service on and sets its
// budget in the shared State; TakeLargeBlock then records each mapping in a free slot, and
// GiveBackLargeBlock finds it there again by its block address. The state's lock guards all of
// this except the atomic count of blocks out.
struct Mapping {
	char* block = nullptr;
	char* start = nullptr;
	std::size_t length = 0;
};

struct State {
	std::mutex lock;
	bool active = false;
	std::size_t largestBlock = 0;
	std::size_t largestRefused = 0;
	int piece = -1;  // a memory file of kPieceBytes
	// A slot is free while its block is null, so at most eight large blocks can be out at once.
	std::array<Mapping, 8> mappings;
};

// Blocks out, so that giving back any other block costs no lock.
std::atomic<int> sBlocksOut{0};

State& Blocks()
{
	static State state;
	return state;
}

// The pieces, then memory of its own at the end; the block ends where the mapping does.
Mapping Map(int piece, std::size_t size)
{
	constexpr std::size_t kPiece = LargeBlocks::kPieceBytes;
	// Rounded up: 64 MiB and one byte take 9 pieces, and with the private one the length is 80
	// MiB. The block then starts one byte short of 16 MiB into the mapping.
	const std::size_t pieces = (size + kPiece - 1) / kPiece;
	const std::size_t length = (pieces + 1) * kPiece;
	constexpr int kWritable = PROT_READ | PROT_WRITE;
	// Reserves the whole range first, so that the MAP_FIXED calls below replace only pages that
	// belong to this mapping.
	void* start =
		mmap(nullptr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
	if (start == MAP_FAILED)
		return {};
	auto* bytes = static_cast<char*>(start);
	bool mapped = true;
	for (std::size_t i = 0; i < pieces && mapped; ++i) {
		void* at = bytes + i * kPiece;
		mapped = mmap(at, kPiece, kWritable, MAP_SHARED | MAP_FIXED, piece, 0) != MAP_FAILED;
	}
	void* own = bytes + pieces * kPiece;
	constexpr int kOwn = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED;
	mapped = mapped && mmap(own, kPiece, kWritable, kOwn, -1, 0) != MAP_FAILED;
	if (!mapped) {
		// One call releases the reservation together with whatever pieces were already mapped over
		// it.
		munmap(start, length);
		return {};
	}
	return {bytes + length - size, bytes, length};
}

}  // namespace

LargeBlocks::LargeBlocks(std::size_t largestBlock)
{
	State& state = Blocks();
	const std::lock_guard<std::mutex> hold(state.lock);
	// The file is made once and stays open for later LargeBlocks objects; after a failure piece is
	// -1 again and the next object retries.
	if (state.piece < 0) {
		state.piece = memfd_create("large-blocks", MFD_CLOEXEC);
		if (state.piece >= 0 && ftruncate(state.piece, static_cast<off_t>(kPieceBytes)) != 0) {
			close(state.piece);
			state.piece = -1;
		}
	}
	state.active = true;
	state.largestBlock = largestBlock;
	state.largestRefused = 0;
}

LargeBlocks::~LargeBlocks()
{
	State& state = Blocks();
	const std::lock_guard<std::mutex> hold(state.lock);
	// Blocks still out keep their slots, and GiveBackLargeBlock accepts them without looking at
	// active.
	state.active = false;
}

std::size_t LargeBlocks::LargestRefused() const
{
	State& state = Blocks();
	const std::lock_guard<std::mutex> hold(state.lock);
	return state.largestRefused;
}

void* TakeLargeBlock(std::size_t size)
{
	if (size < LargeBlocks::kLargeBlock)
		return nullptr;
	State& state = Blocks();
	const std::lock_guard<std::mutex> hold(state.lock);
	if (!state.active)
		return nullptr;
	auto free = std::find_if(state.mappings.begin(), state.mappings.end(),
		[](const Mapping& each) { return each.block == nullptr; });
	Mapping mapping;
	if (size <= state.largestBlock && state.piece >= 0 && free != state.mappings.end())
		mapping = Map(state.piece, size);
	// Reached for a size over the budget, a missing file, no free slot or a failed mapping; past
	// this check free points at a real slot.
	if (mapping.block == nullptr) {
		state.largestRefused = std::max(state.largestRefused, size);
		throw std::bad_alloc();
	}
	*free = mapping;
	++sBlocksOut;
	return mapping.block;
}

bool GiveBackLargeBlock(void* block)
{
	// Ordinary blocks leave here without the lock as long as no large block is out.
	if (block == nullptr || sBlocksOut == 0)
		return false;
	State& state = Blocks();
	const std::lock_guard<std::mutex> hold(state.lock);
	for (Mapping& mapping : state.mappings) {
		if (mapping.block == block) {
			munmap(mapping.start, mapping.length);
			mapping = {};
			--sBlocksOut;
			return true;
		}
	}
	return false;
}
