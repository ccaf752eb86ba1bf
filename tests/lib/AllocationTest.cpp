// SPDX-License-Identifier: MIT
// Short texts never touch the heap, in the string classes or in any conversion.
#include "AllocationCounter.h"
#include "ConverterCore.h"

#include <gtest/gtest.h>

namespace {

template<typename Work>
long AllocationsOf(Work work)
{
	const long before = AllocationCount();
	work();
	return AllocationCount() - before;
}

TEST(Allocation, ShortTextsStayOffTheHeap)
{
	EXPECT_EQ(AllocationsOf([] {
		CString code("TIUPGXAY");
		CString copy(code);
		copy = CString("0123456789ABCDE");  // the longest inline text
		CString joined = code.Left(4) + code.Mid(4, 4);
		joined.SetAt(0, 'Z');
		CString patch = NES8GGtoHex(joined);
		patch = GenGGtoHex(SNESGGtoHex(patch));
		patch = GB9HextoGG(GB9GGtoHex("01A2B5C3D", true), true);
		patch = SNES64to32("zzz");  // an error result
	}),
		0);
}

// Also shows that the count sees the strings' own allocations.
TEST(Allocation, LongTextsUseOneBlock)
{
	EXPECT_EQ(AllocationsOf([] { CString text("0123456789ABCDEF"); }), 1);
}

}  // namespace
