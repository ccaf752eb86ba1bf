// SPDX-License-Identifier: MIT
// Parts writing different bytes to one offset are found as they are applied; the first part's
// byte stays.
#include <gtest/gtest.h>

#include "PatchWrites.h"

namespace {

// Part 2 repeats 01 at 0x20 without becoming its recorded writer, so the conflict pairs part 0
// with part 3. Part 4 then disagrees with part 2 at 0x30, which must not replace the conflict
// already held: FirstConflict keeps the earliest one found, in order of writing rather than of
// offset.
TEST(PatchWrites, DifferentBytesAtOneOffsetConflict)
{
	const std::vector<uint8_t> file(0x40, 0);
	rom::PatchedCopy copy(file);
	copy.Write(0x20, 0x01, 0);
	copy.Write(0x10, 0xAA, 1);
	copy.Write(0x20, 0x01, 2);
	copy.Write(0x30, 0x05, 2);
	copy.Write(0x20, 0x02, 3);
	copy.Write(0x30, 0x06, 4);
	const auto& conflict = copy.FirstConflict();
	ASSERT_TRUE(conflict);
	EXPECT_EQ(conflict->first.offset, 0x20u);
	EXPECT_EQ(conflict->first.part, 0u);
	EXPECT_EQ(conflict->first.value, 0x01);
	EXPECT_EQ(conflict->second.part, 3u);
	EXPECT_EQ(conflict->second.value, 0x02);
	EXPECT_EQ(copy.Bytes()[0x20], 0x01);
}

TEST(PatchWrites, TheSameByteTwiceIsNoConflict)
{
	const std::vector<uint8_t> file(4, 0);
	rom::PatchedCopy copy(file);
	copy.Write(2, 0x07, 0);
	copy.Write(0, 0x09, 1);
	copy.Write(2, 0x07, 2);
	EXPECT_FALSE(copy.FirstConflict());
	EXPECT_EQ(std::vector<uint8_t>(copy.Bytes().begin(), copy.Bytes().end()),
		std::vector<uint8_t>({0x09, 0, 0x07, 0}));
	// The writes went to the copy's own bytes, so the source vector must still be all zero.
	EXPECT_EQ(file, std::vector<uint8_t>(4, 0));
}

}  // namespace
