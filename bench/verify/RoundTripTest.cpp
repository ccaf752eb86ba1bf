// SPDX-License-Identifier: MIT
// The checker's round-trip loop against conversions with wrong results planted at chosen inputs:
// every one is found and reported with its input, whether it falls first or second in a pair of
// indexes or in the odd index left at the end of a range, and nothing else is reported.
#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using verify::Direction;
using verify::Text;

constexpr char kDigits[] = "0123456789ABCDEF";

// Four hexadecimal digits of the index's low 16 bits.
void RenderIndex(uint64_t index, Text<4>& text)
{
	for (int i = 0; i < 4; i++)
		text[i] = kDigits[(index >> (4 * (3 - i))) & 0xF];
}

// Texts from F000 up must be refused; every other text must come back as it went.
const char* Expect(const Text<4>& text, Text<4>&)
{
	return text[0] != 'F' ? text : nullptr;
}

// Gives the text back, or dashes for the refused ones, except at the planted inputs.
CString There(CString text)
{
	const std::string input = text.String();
	if (input == "00A5")
		return "00A6";  // wrong result, an odd index
	if (input == "0106")
		return "01060";  // wrong length, an even index
	if (input == "F00B")
		return "F00B";  // should have been refused
	if (input[0] == 'F')
		return "----";
	return text;
}

CString Back(CString text)
{
	if (std::string(text.String()) == "0200")
		return "0201";  // wrong on the way back
	return text;
}

std::vector<std::string> Check(uint64_t begin, uint64_t end)
{
	FailureLog failures(100);
	verify::CheckRoundTrips<4, 4>(begin, end, Direction{"There", There}, Direction{"Back", Back},
		RenderIndex, Expect, failures);
	EXPECT_EQ(failures.Count(), failures.Messages().size());
	return failures.Messages();
}

const std::string kWrongResult = "There(00A5) = 00A6, Back of that = 00A6, should be 00A5";
const std::string kWrongLength = "There(0106) = 01060, has the wrong length";
const std::string kWrongBack = "There(0200) = 0200, Back of that = 0201, should be 0200";
const std::string kNotRefused = "There(F00B) = F00B, should be refused";

TEST(RoundTrip, ReportsEveryPlantedFailureWithItsInput)
{
	EXPECT_EQ(Check(0, 0x10000),
		(std::vector{kWrongResult, kWrongLength, kWrongBack, kNotRefused}));
}

TEST(RoundTrip, ChecksTheOddIndexAtTheEndOfARange)
{
	// Ranges ending just after each planted input, with an odd or even number of indexes.
	EXPECT_EQ(Check(0xA0, 0xA6), std::vector{kWrongResult});
	EXPECT_EQ(Check(0xA1, 0xA6), std::vector{kWrongResult});
	EXPECT_EQ(Check(0x106, 0x107), std::vector{kWrongLength});
	EXPECT_EQ(Check(0x1FF, 0x201), std::vector{kWrongBack});
	EXPECT_EQ(Check(0xF00B, 0xF00C), std::vector{kNotRefused});
	EXPECT_TRUE(Check(0xF00C, 0x10000).empty());
}

}  // namespace
