// SPDX-License-Identifier: MIT
#include "CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Checks how CString is built, cut, changed in place, joined and indexed. Arguments outside the
// text are expected to be clipped or ignored, never to fail, so many cases use negative numbers
// and the limits of int and long. The tests that copy, cut or join also look at the source again,
// because no operation may change the string it reads from.
TEST(CString, Construction)
{
	const CString empty;
	EXPECT_EQ(empty.GetLength(), 0);
	ASSERT_NE(empty.String(), nullptr);
	EXPECT_STREQ(empty.String(), "");

	EXPECT_STREQ(CString("ABCDEF").String(), "ABCDEF");
	EXPECT_STREQ(CString("ABCDEF", 4).String(), "ABCD");
	EXPECT_STREQ(CString("AB", 4).String(), "AB");
	EXPECT_STREQ(CString("AB", 0).String(), "");
	EXPECT_STREQ(CString("AB", -3).String(), "");
	EXPECT_STREQ(CString("AB", LONG_MAX).String(), "AB");
	EXPECT_EQ(CString("ABCDEFGH").GetLength(), 8);
}

TEST(CString, Substrings)
{
	const CString text("ABCDEFGH");
	struct Case {
		CString result;
		const char* expected;
		const char* call;
	};
	// Mid takes the positions from start up to start + count and keeps those that exist: Mid(-2,
	// 4) covers -2 to 1, so positions 0 and 1 give "AB". With INT_MAX for both, a plain int sum
	// would overflow.
	const Case cases[] = {
		{text.Left(4), "ABCD", "Left(4)"},
		{text.Mid(4, 2), "EF", "Mid(4, 2)"},
		{text.Mid(6, 2), "GH", "Mid(6, 2)"},
		{text.Right(2), "GH", "Right(2)"},
		{text.Mid(6, 5), "GH", "Mid(6, 5): ends with the text"},
		{text.Mid(8, 2), "", "Mid(8, 2): starts at the end"},
		{text.Left(20), "ABCDEFGH", "Left(20)"},
		{text.Right(8), "ABCDEFGH", "Right(8)"},
		{text.Right(0), "", "Right(0)"},
		{text.Left(0), "", "Left(0)"},
		// Outside the bounds, the parts inside the text are kept.
		{text.Mid(9, 2), "", "Mid(9, 2): starts past the end"},
		{text.Mid(INT_MAX, INT_MAX), "", "Mid(INT_MAX, INT_MAX)"},
		{text.Mid(2, -1), "", "Mid(2, -1): negative count"},
		{text.Mid(-2, 4), "AB", "Mid(-2, 4): starts before the text"},
		{text.Mid(INT_MIN, INT_MAX), "", "Mid(INT_MIN, INT_MAX)"},
		{text.Left(-1), "", "Left(-1)"},
		{text.Right(20), "ABCDEFGH", "Right(20)"},
		{text.Right(-1), "", "Right(-1)"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.call);
		EXPECT_STREQ(c.result.String(), c.expected);
		// Checked apart from the text, because the comparison above stops at the first NUL and
		// would not notice a wrong stored length.
		EXPECT_EQ(c.result.GetLength(),
			static_cast<int>(std::char_traits<char>::length(c.expected)));
	}
	EXPECT_STREQ(text.String(), "ABCDEFGH") << "substrings leave their source alone";
}

TEST(CString, SetAtReplacesOneCharacterInPlace)
{
	CString text("      ");
	text.SetAt(0, 'A');
	EXPECT_STREQ(text.String(), "A     ");
	EXPECT_EQ(text.GetLength(), 6);
	const char* letters = "ABCDEF";
	for (int i = 0; i < 6; ++i)
		text.SetAt(i, letters[i]);
	EXPECT_STREQ(text.String(), "ABCDEF");
}

TEST(CString, SetAtOutsideTheTextChangesNothing)
{
	CString text("ABCDEF");
	// Position 6 equals the length and holds the terminating NUL; writing there would leave the
	// text without an end.
	text.SetAt(6, 'X');
	text.SetAt(-1, 'X');
	text.SetAt(INT_MAX, 'X');
	text.SetAt(2, '\0');  // would cut the text short
	EXPECT_STREQ(text.String(), "ABCDEF");
	EXPECT_EQ(text.GetLength(), 6);

	CString empty;
	empty.SetAt(0, 'X');
	EXPECT_STREQ(empty.String(), "");
}

TEST(CString, SetAtOnACopyLeavesTheOriginal)
{
	// Long enough to need a heap block (16 characters already do), so a copy that shared the block
	// would change the original too.
	const CString original("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
	CString copy(original);
	copy.SetAt(25, '!');
	EXPECT_STREQ(original.String(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
	EXPECT_STREQ(copy.String(), "ABCDEFGHIJKLMNOPQRSTUVWXY!");
}

TEST(CString, ConcatenationLeavesBothOperands)
{
	const CString left("ABCD");
	const CString right("EF");
	EXPECT_STREQ((left + right).String(), "ABCDEF");
	EXPECT_STREQ(left.String(), "ABCD");
	EXPECT_STREQ(right.String(), "EF");
	EXPECT_STREQ((left + CString()).String(), "ABCD");
	// The sum grows from 4 to 20 characters, passing from inline text to a heap block on the way.
	EXPECT_STREQ((left + left + left + left + left).String(), "ABCDABCDABCDABCDABCD");
}

TEST(CString, IndexAtTheLengthReadsTheNul)
{
	const CString text("ABC");
	EXPECT_EQ(text[2], 'C');
	EXPECT_EQ(text[3], '\0');
	EXPECT_EQ(CString()[0], '\0');
}

}  // namespace
