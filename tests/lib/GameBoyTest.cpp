// SPDX-License-Identifier: MIT
#include "LibTesting.h"

#include <string>

using namespace lib_testing;

namespace {

using ConsoleConversion = CString (*)(CString, bool);

// One input with the answers expected from the same function when its flag is false (gameBoy) and
// when it is true (gameGear).
struct ConsoleCase {
	const char* input;
	const char* gameBoy;
	const char* gameGear;
	const char* reason;
};

void ExpectOnBothConsoles(const char* name, ConsoleConversion convert,
	std::initializer_list<ConsoleCase> cases)
{
	for (const ConsoleCase& c : cases) {
		SCOPED_TRACE(std::string(name) + "(\"" + c.input + "\"): " + c.reason);
		EXPECT_STREQ(convert(c.input, false).String(), c.gameBoy) << "Game Boy";
		EXPECT_STREQ(convert(c.input, true).String(), c.gameGear) << "Game Gear";
	}
}

// Variadic because braces do not protect commas from the preprocessor, which would split the list
// of cases into many arguments.
#define EXPECT_ON_BOTH_CONSOLES(convert, ...) ExpectOnBothConsoles(#convert, convert, __VA_ARGS__)

TEST(GameBoyCodes, SixCharacters)
{
	// A code holds the value in positions 0 and 1, the last three address digits in 2 to 4, and
	// the first address digit XOR F in position 5. In 01A2B5, 5 XOR F is A, so the Game Gear gets
	// address AA2B with value 01; the Game Boy reads the 5 as D, and D XOR F gives 2A2B.
	EXPECT_ON_BOTH_CONSOLES(GB6GGtoHex,
		{
			{"01A2B5", "2A2B01", "AA2B01", "position 5 is 5: the Game Boy reads it as D"},
			{"01A2BD", "2A2B01", "2A2B01", "position 5 is D"},
			{"01A2B3", "4A2B01", "------", "position 5 below 4: no Game Gear address"},
			{"01A2B4", "3A2B01", "BA2B01", "position 5 is 4: the Game Gear's last address digit B"},
			{"01A2B0", "7A2B01", "------", "position 5 is 0"},
			{"01A2B8", "7A2B01", "7A2B01", "position 5 is 8"},
			{"01A2BF", "0A2B01", "0A2B01", "position 5 is F"},
			{"B31A2B", "41A2B3", "41A2B3", "the code of C1A2B3 on the Game Boy"},
			{"01A2B5X", "2A2B01", "AA2B01", "characters after the sixth are ignored"},
			{"01A2B", "------", "------", "five characters"},
			{"", "------", "------", "empty"},
			{"01a2b5", "------", "------", "lower case"},
			{"01A-B5", "------", "------", "a dash"},
		});
	// The way back: the first address digit A becomes A XOR F = 5 for the Game Gear, while the
	// Game Boy first lowers it to 2 and writes D.
	EXPECT_ON_BOTH_CONSOLES(GB6HextoGG,
		{
			{"AA2B01", "01A2BD", "01A2B5", "address AA2B: the Game Boy takes 2A2B"},
			{"2A2B01", "01A2BD", "01A2BD", "address 2A2B"},
			{"C1A2B3", "B31A2B", "------", "address C1A2: none on the Game Gear"},
			{"BFFF01", "01FFFC", "01FFF4", "the Game Gear's last address"},
			{"7FFF01", "01FFF8", "01FFF8", "the Game Boy's last address"},
			{"8FFF01", "01FFFF", "01FFF7", "the Game Boy drops address bit 15"},
			{"FFFF01", "01FFF8", "------", "address FFFF"},
			{"AA2B012", "01A2BD", "01A2B5", "characters after the sixth are ignored"},
			{"AA2B0", "------", "------", "five characters"},
			{"aa2b01", "------", "------", "lower case"},
		});
}

TEST(GameBoyCodes, NineCharacters)
{
	// The patch is four address digits, two of the compare value, one XOR digit and two of the
	// value. The XOR digit is position 6 XOR position 7, so C and 3 give F, and C and 4 give 8.
	// Positions 6 and 8 together encode the compare value, C and D standing for C9.
	EXPECT_ON_BOTH_CONSOLES(GB9GGtoHex,
		{
			{"01A2B5C3D", "2A2BC9F01", "AA2BC9F01", "compare C9, XOR digit F"},
			{"01A2BDC4D", "2A2BC9801", "2A2BC9801", "XOR digit 8"},
			{"01A2B3C3D", "4A2BC9F01", "---------", "position 5 below 4"},
			{"01A2B5E0A", "2A2B00E01", "AA2B00E01", "E and A encode the compare value 00"},
			{"01A2B5C3DX", "2A2BC9F01", "AA2BC9F01", "characters after the ninth are ignored"},
			{"01A2B5C3", "---------", "---------", "eight characters"},
			{"01A2B5C3d", "---------", "---------", "lower case"},
			{"01A2B5-3D", "---------", "---------", "a dash"},
		});
	// Position 7 is written as position 6 XOR the XOR digit: C with 8 gives 4, C with F gives 3,
	// and C with 0 gives C again.
	EXPECT_ON_BOTH_CONSOLES(GB9HextoGG,
		{
			{"2A2BC9801", "01A2BDC4D", "01A2BDC4D", "compare C9 encoded as CD"},
			{"AA2BC9F01", "01A2BDC3D", "01A2B5C3D", "XOR digit F"},
			{"AA2BC9001", "01A2BDCCD", "01A2B5CCD", "XOR digit 0 repeats position 6"},
			{"AA2B00801", "01A2BDE6A", "01A2B5E6A", "compare value 00 encoded as E and A"},
			{"C00000801", "01000BE6A", "---------", "address C000: none on the Game Gear"},
			{"BFFF00801", "01FFFCE6A", "01FFF4E6A", "the Game Gear's last address"},
			{"AA2BC980", "---------", "---------",
				"eight characters, as when the XOR digit is missing"},
			{"AA2Bc9801", "---------", "---------", "lower case"},
		});
}

TEST(GameBoyCodes, ChangingTheXorDigitChangesOnlyTheEighthLetter)
{
	for (bool gameGear : {false, true}) {
		// The digit at index 6 is the XOR digit. The compare value C9 stays the same, so position
		// 6 of the code is C throughout and only position 7 may move.
		std::string hex = "AA2BC9001";
		const std::string first = GB9HextoGG(hex.c_str(), gameGear).String();
		for (char digit : kHexDigits) {
			hex[6] = digit;
			std::string code = GB9HextoGG(hex.c_str(), gameGear).String();
			SCOPED_TRACE(hex);
			EXPECT_NE(code[7], '-');
			// With the eighth letter set back to that of digit 0, the rest must be equal.
			code[7] = first[7];
			EXPECT_EQ(code, first);
		}
	}
}

// Round trips, for the console named by the parameter (false: Game Boy, true: Game Gear).
class GameBoyRoundTrip : public testing::TestWithParam<bool> {
protected:
	bool gameGear = GetParam();

	// The Game Boy reads code position 5 as 8 higher when it is 0-7; the Game Gear has no
	// address for the values 0-3.
	std::string CodeBack(const std::string& code) const
	{
		// So 01A2B5 decodes to 2A2B01 and comes back as 01A2BD.
		if (!gameGear)
			return WithValueBits(code, 5, kHexDigits, 8, 0);
		// Values 0 to 3 would be first address digits F to C, so decoding gives dashes, and
		// encoding those must give dashes of the same length.
		return kHexDigits.find(code[5]) < 4 ? std::string(code.size(), '-') : code;
	}

	// The Game Boy takes addresses from 8000 up as 8000 lower; the Game Gear has none from C000.
	std::string PatchBack(const std::string& hex) const
	{
		// So AA2B01 becomes the code 01A2BD and comes back as 2A2B01.
		if (!gameGear)
			return WithValueBits(hex, 0, kHexDigits, 0, 8);
		return kHexDigits.find(hex[0]) > 0xB ? std::string(hex.size(), '-') : hex;
	}
};

TEST_P(GameBoyRoundTrip, EverySixLetterCode)
{
	int failures = 0;
	// Six digits make 16,777,216 texts, so only the first ten failures are printed while the count
	// goes on; ++failures runs only after a mismatch.
	ForEachText(kHexDigits, 6, [&](const CString& code) {
		const CString back = GB6HextoGG(GB6GGtoHex(code, gameGear), gameGear);
		if (back.String() != CodeBack(code.String()) && ++failures <= 10)
			ADD_FAILURE() << code.String() << " came back as " << back.String();
	});
	EXPECT_EQ(failures, 0);
}

TEST_P(GameBoyRoundTrip, EverySixDigitPatch)
{
	int failures = 0;
	// Starts from the patch instead, so that the encoder is tried on every address and value and
	// not only on what the decoder produces.
	ForEachText(kHexDigits, 6, [&](const CString& hex) {
		const CString back = GB6GGtoHex(GB6HextoGG(hex, gameGear), gameGear);
		if (back.String() != PatchBack(hex.String()) && ++failures <= 10)
			ADD_FAILURE() << hex.String() << " came back as " << back.String();
	});
	EXPECT_EQ(failures, 0);
}

TEST_P(GameBoyRoundTrip, NineCharacterSample)
{
	// Nine digits make about 69 billion texts, too many to try them all, so both directions are
	// checked on random ones.
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kSampleSize; ++i) {
		const std::string code = RandomText(random, kHexDigits, 9);
		const std::string hex = RandomText(random, kHexDigits, 9);
		ASSERT_EQ(GB9HextoGG(GB9GGtoHex(code.c_str(), gameGear), gameGear).String(),
			CodeBack(code));
		ASSERT_EQ(GB9GGtoHex(GB9HextoGG(hex.c_str(), gameGear), gameGear).String(), PatchBack(hex));
	}
}

// The names replace the default suffixes 0 and 1, so a failing test tells which console it ran
// for.
INSTANTIATE_TEST_SUITE_P(Consoles, GameBoyRoundTrip, testing::Bool(),
	[](const testing::TestParamInfo<bool>& info) { return info.param ? "GameGear" : "GameBoy"; });

}  // namespace
