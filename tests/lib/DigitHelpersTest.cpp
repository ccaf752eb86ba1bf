// SPDX-License-Identifier: MIT
#include "LibTesting.h"
#include "itoabeos.h"

#include <climits>
#include <string>

namespace {

// Checks the three digit helpers: _itoa, chtoi and ahtoui. This wrapper fills the buffer with x
// before calling _itoa, so a missing terminating NUL shows up as trailing x characters in the
// result. Its 40 bytes hold the longest case, INT_MIN in radix 2, which takes a minus sign, 32
// digits and the NUL.
std::string Itoa(int value, int radix)
{
	char buffer[40];
	std::fill(std::begin(buffer), std::end(buffer), 'x');
	return _itoa(value, buffer, radix);
}

TEST(Itoa, WritesDigitsInTheRadix)
{
	struct Case {
		int value;
		int radix;
		const char* expected;
	};
	// Radix 0 means 10, 2 to 35 are taken as they are, and the other radixes tried give an empty
	// text. 1295 in radix 35 is 1 * 1225 + 2 * 35 + 0, hence "120". INT_MIN is there because its
	// magnitude does not fit in an int.
	const Case cases[] = {
		{255, 16, "FF"},
		{10, 0, "10"},
		{-5, 10, "-5"},
		{5, 2, "101"},
		{34, 35, "Y"},
		{0, 2, "0"},
		{0, 16, "0"},
		{0, 35, "0"},
		{-255, 16, "-FF"},
		{1295, 35, "120"},
		{INT_MAX, 16, "7FFFFFFF"},
		{INT_MAX, 10, "2147483647"},
		{INT_MIN, 10, "-2147483648"},
		{INT_MIN, 16, "-80000000"},
		{INT_MIN, 2, "-10000000000000000000000000000000"},
		{7, 36, ""},
		{7, -1, ""},
		{7, -16, ""},
		{7, 1, ""},
		{0, 1, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.value) + " in radix " + std::to_string(c.radix));
		EXPECT_EQ(Itoa(c.value, c.radix), c.expected);
	}
}

TEST(Itoa, SingleHexadecimalDigits)
{
	for (int value = 0; value < 16; ++value)
		EXPECT_EQ(Itoa(value, 16), std::string(1, lib_testing::kHexDigits[value])) << value;
}

TEST(Itoa, ReturnsItsBuffer)
{
	char buffer[8];
	EXPECT_EQ(_itoa(42, buffer, 10), buffer);
	// Radix 40 is not supported, yet the buffer is still what comes back.
	EXPECT_EQ(_itoa(42, buffer, 40), buffer);
}

TEST(Chtoi, AcceptsOnlyUpperCaseHexadecimalDigits)
{
	// Where char is signed, bytes from 128 up arrive as negative values and must still give -1.
	for (int byte = 0; byte < 256; ++byte) {
		const char c = static_cast<char>(byte);
		const size_t position = lib_testing::kHexDigits.find(c);
		const int expected =
			byte != 0 && position != std::string::npos ? static_cast<int>(position) : -1;
		EXPECT_EQ(chtoi(c), expected) << "byte " << byte;
	}
	EXPECT_EQ(chtoi('F'), 15);
	EXPECT_EQ(chtoi('f'), -1);
	EXPECT_EQ(chtoi('G'), -1);
	EXPECT_EQ(chtoi('\0'), -1);
}

TEST(Ahtoui, ReadsTheValueModulo2To32)
{
	struct Case {
		const char* text;
		unsigned expected;
		const char* reason;
	};
	const Case cases[] = {
		{"7FFF", 32767u, "four digits"},
		{"FFFFFFFF", 4294967295u, "the largest value"},
		{"123456789", 0x23456789u, "nine digits: the last eight count"},
		{"FEDCBA9876543210", 0x76543210u, "sixteen digits"},
		{"1FEDCBA9876543210", 0x76543210u, "seventeen digits"},
		{"0", 0u, "zero"},
		{"A", 10u, "one digit"},
		{"", 0u, "empty"},
		{"7fff", 0u, "lower case"},
		{"7F FF", 0u, "a blank"},
		{"FFFFFFFFG", 0u, "a bad last character"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.text) + ": " + c.reason);
		EXPECT_EQ(ahtoui(c.text), c.expected);
	}
}

}  // namespace
