// SPDX-License-Identifier: MIT
#include "LibTesting.h"

#include <cstdlib>
#include <string>

using namespace lib_testing;

namespace {

// Checks GenHextoGG and GenGGtoHex against literal cases, against the device's bit layout and
// against each other. The tables pin known results and show that input which is too short or has a
// foreign character gives dashes as long as a normal result. The walk over single bits then
// locates a misplaced bit exactly, and the random round trips cover bits in combination.
TEST(GenesisCodes, Conversions)
{
	EXPECT_CONVERSIONS(GenHextoGG,
		{
			{"0123456789", "VEVTCR4F", "address 012345, value 6789"},
			{"0000000000", "AAAAAAAA", "all zero"},
			{"FFFFFFFFFF", "99999999", "every bit set"},
			{"0123456789AB", "VEVTCR4F", "characters after the tenth are ignored"},
			{"012345678", "--------", "nine digits"},
			{"", "--------", "empty"},
			{"012345678f", "--------", "lower case"},
			{"01234-6789", "--------", "a dash"},
		});
	EXPECT_CONVERSIONS(GenGGtoHex,
		{
			{"RFKATTZN", "0852AC4871", "address 0852AC, value 4871"},
			{"AAAAAAAA", "0000000000", "all zero"},
			{"99999999", "FFFFFFFFFF", "every bit set"},
			{"RFKATTZNXY", "0852AC4871", "characters after the eighth are ignored"},
			{"RFKATTZ", "----------", "seven symbols"},
			{"", "----------", "empty"},
			{"RFKA-TTZN", "----------", "the dash users write between the halves"},
			{"rFKATTZN", "----------", "lower case"},
			{"RFKITTZN", "----------", "I is not a symbol"},
			{"RFKAOTZN", "----------", "O is not a symbol"},
			{"RFKATQZN", "----------", "Q is not a symbol"},
			{"RFKATTUN", "----------", "U is not a symbol"},
		});
}

// The device's layout: the patch bit that each bit of each symbol carries, bits 4 to 0.
constexpr const char* kBitPlaces[8][5] = {{"V7", "V6", "V5", "V4", "V3"},
	{"V2", "V1", "V0", "A15", "A14"}, {"A13", "A12", "A11", "A10", "A9"},
	{"A8", "A23", "A22", "A21", "A20"}, {"A19", "A18", "A17", "A16", "V12"},
	{"V11", "V10", "V9", "V8", "V15"}, {"V14", "V13", "A7", "A6", "A5"},
	{"A4", "A3", "A2", "A1", "A0"}};

TEST(GenesisCodes, EveryBitGoesToItsPlace)
{
	for (int symbol = 0; symbol < 8; ++symbol) {
		for (int bit = 4; bit >= 0; --bit) {
			const char* place = kBitPlaces[symbol][4 - bit];
			SCOPED_TRACE(place);
			// Skips the letter, so "A15" gives 15; the letter decides below whether the bit lands
			// in the address or in the value.
			const int index = std::atoi(place + 1);
			const unsigned address = place[0] == 'A' ? 1u << index : 0;
			const unsigned value = place[0] == 'V' ? 1u << index : 0;
			const std::string hex = HexText(address, 6) + HexText(value, 4);
			// The first symbol stands for 0, so the code has a single bit set. With symbol 1 and
			// bit 1 the place is A15: hex is 0080000000, and the code has kGenesisSymbols[2] at
			// index 1.
			std::string code(8, kGenesisSymbols[0]);
			code[static_cast<size_t>(symbol)] = kGenesisSymbols[1u << bit];
			EXPECT_STREQ(GenHextoGG(hex.c_str()).String(), code.c_str());
			EXPECT_STREQ(GenGGtoHex(code.c_str()).String(), hex.c_str());
		}
	}
}

TEST(GenesisCodes, SampleRoundTrips)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string hex = RandomText(random, kHexDigits, 10);
		const std::string code = RandomText(random, kGenesisSymbols, 8);
		// Ten hex digits and eight five-bit symbols both hold 40 bits, so neither direction may
		// lose anything and the exact text must come back.
		ASSERT_STREQ(GenGGtoHex(GenHextoGG(hex.c_str())).String(), hex.c_str());
		ASSERT_STREQ(GenHextoGG(GenGGtoHex(code.c_str())).String(), code.c_str());
	}
}

}  // namespace
