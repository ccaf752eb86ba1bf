// Items writing different bytes to one offset are found before anything is applied.
#include <gtest/gtest.h>

#include "PatchWrites.h"

namespace {

TEST(PatchWrites, DifferentBytesAtOneOffsetConflict)
{
	std::vector<rom::ByteWrite> writes = {{0x20, 0x01, 0}, {0x10, 0xAA, 1}, {0x20, 0x01, 2},
		{0x30, 0x05, 2}, {0x20, 0x02, 3}};
	const auto conflict = rom::SortAndFindConflict(writes);
	ASSERT_TRUE(conflict);
	EXPECT_EQ(conflict->first.offset, 0x20u);
	EXPECT_EQ(conflict->first.item, 2u);
	EXPECT_EQ(conflict->second.item, 3u);
	EXPECT_EQ(conflict->second.value, 0x02);
}

TEST(PatchWrites, TheSameByteTwiceIsNoConflict)
{
	std::vector<rom::ByteWrite> writes = {{2, 0x07, 0}, {0, 0x09, 1}, {2, 0x07, 2}};
	EXPECT_FALSE(rom::SortAndFindConflict(writes));
	std::vector<uint8_t> file(4, 0);
	rom::ApplyWrites(writes, file);
	EXPECT_EQ(file, std::vector<uint8_t>({0x09, 0, 0x07, 0}));
}

}  // namespace
