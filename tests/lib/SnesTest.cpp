// SPDX-License-Identifier: MIT
#include "LibTesting.h"

#include <cstdlib>
#include <string>

using namespace lib_testing;

namespace {

// Checks the SNES code conversions and the address mappings built around them: between the 64K and
// 32K bank layouts, and the flip of address bit 15 in patches and in codes. Tables pin results and
// refusals, a walk places each of the 32 patch bits, and random samples check that the conversions
// undo each other. The mapping sample draws its banks from the ranges that SNES64to32 accepts,
// since other banks give dashes and could not be mapped back.
TEST(SnesCodes, Conversions)
{
	EXPECT_CONVERSIONS(SNESHextoGG,
		{
			{"80C1F2A7", "C5AE1D6D", "address 80C1F2, value A7"},
			{"00000000", "DDDDDDDD", "all zero"},
			{"FFFFFFFF", "EEEEEEEE", "every bit set"},
			{"80C1F2A7FF", "C5AE1D6D", "characters after the eighth are ignored"},
			{"80C1F2A", "--------", "seven digits"},
			{"", "--------", "empty"},
			{"80c1f2a7", "--------", "lower case"},
			{"80C1 2A7", "--------", "a blank"},
		});
	EXPECT_CONVERSIONS(SNESGGtoHex,
		{
			{"C5AE1D6D", "80C1F2A7", "address 80C1F2, value A7"},
			{"DDDDDDDD", "00000000", "all zero"},
			{"EEEEEEEE", "FFFFFFFF", "every bit set"},
			{"C5AE1D6D-", "80C1F2A7", "characters after the eighth are ignored"},
			{"C5AE-1D6D", "--------", "the dash users write between the halves"},
			{"C5AE1D6", "--------", "seven letters"},
			{"c5ae1d6d", "--------", "lower case"},
			{"C5AE1D6G", "--------", "G is not a letter"},
		});
}

// The device's layout: the patch bit that each bit of each letter carries, bits 3 to 0.
constexpr const char* kBitPlaces[8][4] = {{"V7", "V6", "V5", "V4"}, {"V3", "V2", "V1", "V0"},
	{"A15", "A14", "A13", "A12"}, {"A7", "A6", "A5", "A4"}, {"A9", "A8", "A23", "A22"},
	{"A21", "A20", "A3", "A2"}, {"A1", "A0", "A19", "A18"}, {"A17", "A16", "A11", "A10"}};

TEST(SnesCodes, EveryBitGoesToItsPlace)
{
	for (int letter = 0; letter < 8; ++letter) {
		for (int bit = 3; bit >= 0; --bit) {
			const char* place = kBitPlaces[letter][3 - bit];
			SCOPED_TRACE(place);
			// The patch as one 32-bit number: the address above the value.
			const int index = std::atoi(place + 1);
			// The value fills the low 8 bits, so address bits move up by 8. A15 becomes bit 23,
			// which prints as 00800000: address 008000, value 00.
			const unsigned number = 1u << (place[0] == 'A' ? index + 8 : index);
			const std::string hex = HexText(number, 8);
			// The first letter stands for 0, so the one letter replaced below carries the only set
			// bit of the code.
			std::string code(8, kSnesLetters[0]);
			code[static_cast<size_t>(letter)] = kSnesLetters[1u << bit];
			EXPECT_STREQ(SNESHextoGG(hex.c_str()).String(), code.c_str());
			EXPECT_STREQ(SNESGGtoHex(code.c_str()).String(), hex.c_str());
		}
	}
}

TEST(SnesCodes, SampleRoundTrips)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string hex = RandomText(random, kHexDigits, 8);
		const std::string code = RandomText(random, kSnesLetters, 8);
		// Eight hex digits and eight letters both carry 4 bits per character, 32 in all, so both
		// directions must return the exact text.
		ASSERT_STREQ(SNESGGtoHex(SNESHextoGG(hex.c_str())).String(), hex.c_str());
		ASSERT_STREQ(SNESHextoGG(SNESGGtoHex(code.c_str())).String(), code.c_str());
	}
}

TEST(SnesMapping, Conversions)
{
	// A 64K bank splits into two 32K banks. For 4A7F00 the bank's low part 0A doubles to 14, and
	// since offset 7F00 lies in the lower half the even bank is kept and the offset becomes FF00.
	// An offset from 8000 up takes the odd bank instead and stays as it is.
	EXPECT_CONVERSIONS(SNES64to32,
		{
			{"C0C1F2A7", "81C1F2A7", "upper half of C0: odd bank 81"},
			{"4A7F00AA", "14FF00AA", "lower half of 4A: even bank 14, offset plus 8000"},
			{"401234AA", "009234AA", "bank 00 keeps its leading zero"},
			{"478000AA", "0F8000AA", "bank 0F keeps its leading zero"},
			{"601234AA", "409234AA", "the last bank of the low range"},
			{"C08000AA", "818000AA", "offset with bit 15 set keeps its digit"},
			{"FFFFFFFF", "FFFFFFFF", "the last ROM byte"},
			{"4A7F00AA12", "14FF00AA", "characters after the eighth are ignored"},
			{"611234AA", "--------", "bank 61: no ROM of the 64K range"},
			{"7F1234AA", "--------", "bank 7F"},
			{"3F1234AA", "--------", "bank 3F"},
			{"BF1234AA", "--------", "bank BF"},
			{"c0C1F2A7", "--------", "lower case"},
			{"C0C1F2A", "--------", "seven digits"},
		});
	// The reverse halves the bank: 14 gives 0A and so 4A, and the even bank turns offset FF00 into
	// 7F00. Banks 7E and 7F are accepted here and give 7F, although SNES64to32 refuses bank 7F, so
	// this direction does not round-trip for every input.
	EXPECT_CONVERSIONS(SNES32to64,
		{
			{"81C1F2A7", "C0C1F2A7", "odd bank keeps its offset"},
			{"14FF00AA", "4A7F00AA", "even bank drops bit 15"},
			{"018000AA", "408000AA", "bank 01, offset 8000"},
			{"008000AA", "400000AA", "bank 00, offset 8000"},
			{"7E8000AA", "7F0000AA", "bank 7E"},
			{"7F8000AA", "7F8000AA", "bank 7F"},
			{"FE8000AA", "FF0000AA", "bank FE"},
			{"FF8000AA", "FF8000AA", "bank FF"},
			{"0B723456", "45723456", "odd bank: every offset has ROM"},
			{"0A723456", "--------", "even bank below offset 8000: no ROM there"},
			{"00000000", "--------", "bank 00, offset 0000"},
			{"81c1F2A7", "--------", "lower case"},
		});
	// Bit 15 is the top bit of the third digit, so C (12) and 4 change places.
	EXPECT_CONVERSIONS(SNESHexA15Flip,
		{
			{"80C1F2A7", "8041F2A7", "bit 15 cleared"},
			{"8041F2A7", "80C1F2A7", "bit 15 set"},
			{"80C1F2A7X", "8041F2A7", "characters after the eighth are ignored"},
			{"80C1f2A7", "--------", "lower case"},
			{"80C1F2", "--------", "six digits"},
		});
	// The third letter carries address bits 15 to 12, so the flip adds or removes 8 in that
	// letter's value and leaves the other seven letters alone.
	EXPECT_CONVERSIONS(SNESGGA15Flip,
		{
			{"C5AE1D6D", "C50E1D6D", "letter A (12) becomes letter 0 (4)"},
			{"C50E1D6D", "C5AE1D6D", "letter 0 (4) becomes letter A (12)"},
			{"DDDDDDDD", "DD6DDDDD", "letter D (0) becomes letter 6 (8)"},
			{"c5AE1D6D", "--------", "lower case"},
			{"C5AE-1D6D", "--------", "a dash"},
		});
}

// A 64K address with a ROM byte: its bank is 40-60 or C0-FF.
std::string Random64KPatch(std::mt19937& random)
{
	// Counts through 97 banks, 33 from 40 to 60 and 64 from C0 to FF, so that each is equally
	// likely.
	const int bank = std::uniform_int_distribution<int>(0, 0x60)(random);
	// 20 is the last number of the low range and gives 60; 21 gives C0 and 60 gives FF.
	const int mapped = bank <= 0x20 ? 0x40 + bank : 0xC0 + bank - 0x21;
	return HexText(static_cast<unsigned>(mapped), 2) + RandomText(random, kHexDigits, 6);
}

TEST(SnesMapping, RangesMapBackAndKeepTheRest)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string hex64 = Random64KPatch(random);
		const std::string hex32 = SNES64to32(hex64.c_str()).String();
		SCOPED_TRACE(hex64 + " -> " + hex32);
		// Index 2 is the first offset digit, after the two bank digits; 8 or more means that bit
		// 15 is set.
		ASSERT_GE(chtoi(hex32[2]), 8) << "every 32K ROM offset has bit 15 set";
		ASSERT_EQ(hex32.substr(3), hex64.substr(3)) << "offset digits 3-5 and the value stay";
		ASSERT_STREQ(SNES32to64(hex32.c_str()).String(), hex64.c_str());
	}
}

TEST(SnesMapping, FlipsAgreeAndUndoThemselves)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string code = RandomText(random, kSnesLetters, 8);
		const std::string hex = SNESGGtoHex(code.c_str()).String();
		const std::string flippedCode = SNESGGA15Flip(code.c_str()).String();
		SCOPED_TRACE(code);
		// Flipping the code and then decoding it must give the same patch as decoding first and
		// flipping the patch.
		ASSERT_STREQ(SNESGGtoHex(flippedCode.c_str()).String(),
			SNESHexA15Flip(hex.c_str()).String());
		ASSERT_STREQ(SNESGGA15Flip(flippedCode.c_str()).String(), code.c_str());
		ASSERT_STREQ(SNESHexA15Flip(SNESHexA15Flip(hex.c_str())).String(), hex.c_str());
	}
}

}  // namespace
