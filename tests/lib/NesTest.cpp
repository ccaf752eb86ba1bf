// SPDX-License-Identifier: MIT
#include "LibTesting.h"

using namespace lib_testing;

namespace {

// Checks the NES conversions between Game Genie codes of six or eight letters and hexadecimal
// patches. Tables pin single results and refusals, a walk covers the six-letter codes completely,
// and a fixed random sample covers the eight-letter ones. Bit 3 of the third letter and address
// bit 15 carry no patch data, so the round trips compare with a text in which that bit has been
// normalized, not with the input itself.
TEST(NesCodes, CodesToPatches)
{
	// The first two rows differ only in L (3, binary 0011) and U (11, binary 1011), which are the
	// same but for bit 3, and so they give the same patch.
	EXPECT_CONVERSIONS(NES6GGtoHex,
		{
			{"TILPGZ", "123456", "address 1234, value 56"},
			{"TIUPGZ", "123456", "bit 3 of the third letter is ignored"},
			{"TILPGZAA", "123456", "characters after the sixth are ignored"},
			{"AAAAAA", "000000", "all zero"},
			{"NNNNNN", "7FFFFF", "every bit set: the address has 15 bits"},
			{"SKZNUO", "79ABCD", "bit 3 of every digit but the first comes from another letter"},
			{"TILPG", "------", "five letters"},
			{"", "------", "empty"},
			{"tilpgz", "------", "lower case"},
			{"TILPGz", "------", "lower case last letter"},
			{"BILPGZ", "------", "B is not a letter"},
			{"TCLPGZ", "------", "C is not a letter"},
			{"TIDPGZ", "------", "D is not a letter"},
			{"TILFGZ", "------", "F is not a letter"},
			{"TILPHZ", "------", "H is not a letter"},
			{"TILPGJ", "------", "J is not a letter"},
			{"MILPGZ", "------", "M is not a letter"},
			{"TQLPGZ", "------", "Q is not a letter"},
			{"TIRPGZ", "------", "R is not a letter"},
			{"TILWGZ", "------", "W is not a letter"},
			{"TIL-GZ", "------", "a dash"},
		});
	EXPECT_CONVERSIONS(NES8GGtoHex,
		{
			{"TIUPGXAY", "12347856", "address 1234, compare 78, value 56"},
			{"TILPGXAY", "12347856", "bit 3 of the third letter is ignored"},
			{"TIUPGXAYZ", "12347856", "characters after the eighth are ignored"},
			{"NNNNNNNN", "7FFFFFFF", "every bit set"},
			{"NVXNUOSK", "79ABCDEF",
				"bit 3 of every digit but the first comes from another letter"},
			{"TIUPGXA", "--------", "seven letters"},
			{"TIUPGXAy", "--------", "lower case"},
			{"TIUPGXAB", "--------", "B is not a letter"},
		});
}

TEST(NesCodes, PatchesToCodes)
{
	// Dropping address bit 15 turns a first digit F (1111) into 7 (0111), which is why F23456 and
	// 723456 share a code.
	EXPECT_CONVERSIONS(NES6HextoGG,
		{
			{"123456", "TILPGZ", "address 1234, value 56"},
			{"F23456", "TILYGZ", "address bit 15 is dropped: the code of 723456"},
			{"723456", "TILYGZ", "the patch F23456 stands for"},
			{"000000", "AAAAAA", "all zero"},
			{"79ABCD", "SKZNUO", "bit 3 of every letter but the third comes from another digit"},
			{"1234567", "TILPGZ", "characters after the sixth are ignored"},
			{"12345", "------", "five digits"},
			{"12345f", "------", "lower-case digit"},
			{"1234 6", "------", "a blank"},
			{"12G456", "------", "G is not a digit"},
		});
	EXPECT_CONVERSIONS(NES8HextoGG,
		{
			{"12347856", "TIUPGXAY", "address 1234, compare 78, value 56"},
			{"00000000", "AAEAAAAA", "the third letter marks an eight-letter code"},
			{"7FFFFFFF", "NNNNNNNN", "every bit set"},
			{"79ABCDEF", "NVXNUOSK",
				"bit 3 of every letter but the third comes from another digit"},
			{"123478569", "TIUPGXAY", "characters after the eighth are ignored"},
			{"1234785", "--------", "seven digits"},
			{"1234785f", "--------", "lower-case digit"},
			{"1234-856", "--------", "a dash"},
		});
}

// Every six-letter code comes back from its patch but for bit 3 of its third letter, which a
// six-letter code always has clear; its patch has an address below 8000.
TEST(NesCodes, EverySixLetterCodeRoundTrips)
{
	int failures = 0;
	// Sixteen letters in six places make 16,777,216 codes, few enough to try them all.
	ForEachText(kNesLetters, 6, [&](const CString& code) {
		const CString patch = NES6GGtoHex(code);
		const CString back = NES6HextoGG(patch);
		// Clears bit 3 of the letter at index 2, so TIUPGZ is expected back as TILPGZ.
		const std::string expected = WithValueBits(code.String(), 2, kNesLetters, 0, 8);
		// The count goes up only when a check has failed, because && evaluates it last. Reports
		// stop after ten, so a broken conversion does not print millions of lines, while the total
		// stays exact for the check after the walk.
		if ((back.String() != expected || chtoi(patch[0]) > 7) && ++failures <= 10)
			ADD_FAILURE() << code.String() << " -> " << patch.String() << " -> " << back.String();
	});
	EXPECT_EQ(failures, 0);
}

TEST(NesCodes, EightLetterSampleRoundTrips)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string code = RandomText(random, kNesLetters, 8);
		const std::string patch = RandomText(random, kHexDigits, 8);
		const std::string codeBack = NES8HextoGG(NES8GGtoHex(code.c_str())).String();
		const std::string patchBack = NES8GGtoHex(NES8HextoGG(patch.c_str())).String();
		// Codes come back with the third letter's bit 3 set, patches without address bit 15.
		ASSERT_EQ(codeBack, WithValueBits(code, 2, kNesLetters, 8, 0)) << code;
		// Index 0 is the top address digit, so a patch starting with F must come back starting
		// with 7, and one starting with 7 must come back unchanged.
		ASSERT_EQ(patchBack, WithValueBits(patch, 0, kHexDigits, 0, 8)) << patch;
	}
}

}  // namespace
