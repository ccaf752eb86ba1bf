// SPDX-License-Identifier: MIT
#include <String.h>
#include <SupportDefs.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "LargeBlocks.h"

namespace {

// Checks BString's ownership of its text, its growth and its buffer locking, with short texts and
// with ones too long for the inline buffer. Most tests change a string through appending,
// assignment or a LockBuffer and UnlockBuffer pair and then compare text and length. The tests at
// the longest length allocate through a LargeBlocks object, which must be alive before the first
// large text is made and which records requests that were refused.
const char* const kLong = "a text far too long for the inline buffer";

TEST(BString, EmptyTexts)
{
	const BString empty;
	EXPECT_EQ(empty.Length(), 0);
	ASSERT_NE(empty.String(), nullptr);
	EXPECT_STREQ(empty.String(), "");
	EXPECT_STREQ(BString(nullptr).String(), "");
	EXPECT_STREQ(BString(nullptr, 5).String(), "");
}

TEST(BString, CopiesAreIndependent)
{
	// One text fits the inline buffer and the other does not, so both ways of storing a text go
	// through the same checks.
	for (const char* text : {"short", kLong}) {
		SCOPED_TRACE(text);
		BString original(text);
		BString copy(original);
		BString assigned;
		assigned = original;
		copy << "+";
		// Writes through the buffer of the assigned string; if it shared storage with original,
		// the comparison with text below would fail.
		assigned.LockBuffer(0)[0] = '#';
		assigned.UnlockBuffer();
		EXPECT_STREQ(original.String(), text);
		EXPECT_EQ(copy, BString((std::string(text) + "+").c_str()));
		EXPECT_EQ(assigned.String()[0], '#');
		EXPECT_EQ(assigned.Length(), original.Length());
	}
}

TEST(BString, AssignmentReplacesTheWholeText)
{
	BString text("short");
	text = BString(kLong);
	EXPECT_STREQ(text.String(), kLong);
	text = BString("tiny");
	EXPECT_STREQ(text.String(), "tiny");
	const BString& same = text;
	// Self-assignment must not release the old text before it has been copied.
	text = same;
	EXPECT_STREQ(text.String(), "tiny");
}

TEST(BString, MovesTakeTheTextAndLeaveAnEmptyString)
{
	for (const char* text : {"short", kLong}) {
		SCOPED_TRACE(text);
		BString source(text);
		BString moved(std::move(source));
		EXPECT_STREQ(moved.String(), text);
		EXPECT_STREQ(source.String(), "");  // NOLINT(bugprone-use-after-move): moved-from is empty
		BString target("old");
		target = std::move(moved);
		EXPECT_STREQ(target.String(), text);
		// A moved-from string has to stay usable as a target of assignment, not only readable.
		source = BString("reused");
		EXPECT_STREQ(source.String(), "reused");
	}
}

TEST(BString, AppendingGrowsTheText)
{
	BString text("ABC");
	// Neither the empty text nor the null pointer adds anything.
	text << "DEF" << BString("GHI") << "" << static_cast<const char*>(nullptr);
	EXPECT_STREQ(text.String(), "ABCDEFGHI");

	std::string expected = "ABCDEFGHI";
	// Six doublings take 9 characters to 576, which forces the buffer to grow while it is also the
	// source.
	for (int i = 0; i < 6; ++i) {
		text << text;  // the source lies in the buffer that grows
		expected += expected;
	}
	EXPECT_EQ(text.Length(), static_cast<int32>(expected.size()));
	EXPECT_EQ(text.String(), expected);
}

// A text of `length` characters 'a'; a long one in a large block.
BString Repeated(int32 length)
{
	BString text;
	std::memset(text.LockBuffer(length), 'a', static_cast<size_t>(length));
	text.UnlockBuffer(length);
	return text;
}

constexpr int32 kLongest = INT32_MAX;
// Widened before adding, since INT32_MAX + 1 does not fit an int32; the result is 2^31 bytes.
constexpr size_t kLongestBlock = size_t{kLongest} + 1;  // with the NUL

// A result longer than the longest length is refused, and leaves the text as it was.
TEST(BString, AppendingRefusesResultsLongerThanTheLongestLength)
{
	const LargeBlocks blocks(kLongestBlock);
	{
		SCOPED_TRACE("a text of 2^30 characters appended to itself");
		BString text = Repeated(1 << 30);
		// The sum would be 2^31 characters, one more than INT32_MAX.
		text << text;
		EXPECT_EQ(text.Length(), 1 << 30);
		EXPECT_EQ(text[(1 << 30) - 1], 'a');
	}
	const BString longest = Repeated(kLongest);
	ASSERT_EQ(longest.Length(), kLongest);
	for (const char* start : {"x", kLong}) {
		SCOPED_TRACE(start);
		BString text(start);
		text << longest;
		EXPECT_STREQ(text.String(), start);
		// The plain pointer makes the length come from the characters. The shared pieces hold only
		// 'a' here, and the NUL lies in the block's own last piece, so the scan runs to the true
		// end.
		text << longest.String();
		EXPECT_STREQ(text.String(), start);
	}
	{
		SCOPED_TRACE("exactly the longest length");
		BString text;
		text << longest;
		EXPECT_EQ(text.Length(), kLongest);
		EXPECT_EQ(text[kLongest - 1], 'a');
	}
	// Nothing was refused by the allocator, so the appends that were turned down did not ask for a
	// block over the budget first.
	EXPECT_EQ(blocks.LargestRefused(), 0u);
}

// Growing by doubling stops at the longest length.
TEST(BString, GrowingAsksForAtMostTheLongestLength)
{
	// One byte less than the longest text needs, so that growing to the limit must fail and leave
	// its size on record.
	const LargeBlocks blocks(kLongestBlock - 1);
	BString text = Repeated((1 << 30) + 1);
	// Doubling 2^30 + 1 would pass INT32_MAX. Stopped at that length, the request with the NUL is
	// 2^31 bytes, exactly one over the budget.
	EXPECT_THROW(text << "b", std::bad_alloc);
	EXPECT_EQ(blocks.LargestRefused(), kLongestBlock);
	// The failed allocation must leave the old text in place.
	EXPECT_EQ(text.Length(), (1 << 30) + 1);
}

TEST(BString, LockBufferWritesInPlace)
{
	BString text("ABCDEF");
	char* buffer = text.LockBuffer(0);
	EXPECT_STREQ(buffer, "ABCDEF");
	buffer[1] = 'x';
	text.UnlockBuffer(6);
	EXPECT_STREQ(text.String(), "AxCDEF");

	// A larger buffer keeps the text and takes a longer one.
	buffer = text.LockBuffer(100);
	EXPECT_STREQ(buffer, "AxCDEF");
	std::memset(buffer, 'z', 100);
	text.UnlockBuffer(100);
	EXPECT_EQ(text.String(), std::string(100, 'z'));
}

TEST(BString, UnlockBufferKeepsTheTextFreeOfNul)
{
	BString text("ABCDEF");
	text.LockBuffer(0)[3] = '\0';
	text.UnlockBuffer();
	EXPECT_EQ(text.Length(), 3) << "-1 measures up to the first NUL";

	text = BString("ABCDEF");
	text.LockBuffer(0)[3] = '\0';
	text.UnlockBuffer(6);
	EXPECT_EQ(text.Length(), 3) << "a given length stops at the first NUL";
	EXPECT_EQ(text, BString("ABC"));

	text = BString("ABCDEF");
	text.LockBuffer(0);
	text.UnlockBuffer(1 << 20);
	EXPECT_STREQ(text.String(), "ABCDEF") << "a length past the buffer stops at its end";
}

TEST(BString, UnlockBufferWrittenTakesTheVouchedLength)
{
	BString text("ABCDEFGH");
	std::memcpy(text.LockBuffer(6), "uvwxyz", 6);
	// The buffer now reads uvwxyzGH; only a NUL written at index 6 hides the two old letters.
	text.UnlockBufferWritten(6);
	EXPECT_EQ(text, BString("uvwxyz")) << "the end is marked after the given length";

	BString onHeap(kLong);
	std::memcpy(onHeap.LockBuffer(0), "qrstuvwxyz", 10);
	onHeap.UnlockBufferWritten(10);
	EXPECT_EQ(onHeap, BString("qrstuvwxyz")) << "on the heap too";

	BString small;
	// Fills the inline buffer to its last character without a NUL, so the end has to come from
	// UnlockBufferWritten.
	std::memset(small.LockBuffer(0), 'r', BString::kInlineCapacity);
	small.UnlockBufferWritten(1 << 20);
	EXPECT_EQ(small.Length(), BString::kInlineCapacity)
		<< "a length past the buffer stops at its end";
	EXPECT_EQ(small.String()[BString::kInlineCapacity], '\0');
}

TEST(BString, IndexOutsideTheTextReadsNul)
{
	const BString text("ABC");
	EXPECT_EQ(text[0], 'A');
	// Index 3 is the terminating NUL itself, while 4 and -1 lie outside the text and must still
	// read as NUL.
	EXPECT_EQ(text[3], '\0');
	EXPECT_EQ(text[4], '\0');
	EXPECT_EQ(text[-1], '\0');
}

TEST(BString, Comparison)
{
	EXPECT_TRUE(BString("ABC") == BString("ABC"));
	EXPECT_FALSE(BString("ABC") != BString("ABC"));
	EXPECT_TRUE(BString("ABC") != BString("ABD"));
	EXPECT_TRUE(BString("ABC") != BString("AB"));
	EXPECT_TRUE(BString("") == BString());
	EXPECT_TRUE(BString(kLong) == BString(kLong));
}

}  // namespace
