// SPDX-License-Identifier: MIT
// Random texts of every byte but NUL into every exported function: each answers with its fixed
// length, either all dashes or only characters of its output alphabet.
#include "LibTesting.h"

#include <algorithm>
#include <string>

using namespace lib_testing;

namespace {

// An exported function held to its contract; the Game Boy functions once for each console.
struct ExportedConversion {
	// A reference, not a copy: EveryConversionOfTheContractIsChecked finds its entries by address.
	const oracle::Contract& contract;
	Conversion convert;
	const char* console = "";
};

// Fixes the console flag at compile time, so that a function of two arguments fits the
// one-argument pointer in the table.
template<CString (*Convert)(CString, bool), bool GameGear>
CString OnConsole(CString text)
{
	return Convert(text, GameGear);
}

const ExportedConversion kConversions[] = {
	{oracle::Of("NES6GGtoHex"), NES6GGtoHex},
	{oracle::Of("NES8GGtoHex"), NES8GGtoHex},
	{oracle::Of("NES6HextoGG"), NES6HextoGG},
	{oracle::Of("NES8HextoGG"), NES8HextoGG},
	{oracle::Of("SNESGGtoHex"), SNESGGtoHex},
	{oracle::Of("SNESHextoGG"), SNESHextoGG},
	{oracle::Of("SNES64to32"), SNES64to32},
	{oracle::Of("SNES32to64"), SNES32to64},
	{oracle::Of("SNESHexA15Flip"), SNESHexA15Flip},
	{oracle::Of("SNESGGA15Flip"), SNESGGA15Flip},
	{oracle::Of("GenGGtoHex"), GenGGtoHex},
	{oracle::Of("GenHextoGG"), GenHextoGG},
	{oracle::Of("GB6GGtoHex"), OnConsole<GB6GGtoHex, false>, ", Game Boy"},
	{oracle::Of("GB6GGtoHex"), OnConsole<GB6GGtoHex, true>, ", Game Gear"},
	{oracle::Of("GB9GGtoHex"), OnConsole<GB9GGtoHex, false>, ", Game Boy"},
	{oracle::Of("GB9GGtoHex"), OnConsole<GB9GGtoHex, true>, ", Game Gear"},
	{oracle::Of("GB6HextoGG"), OnConsole<GB6HextoGG, false>, ", Game Boy"},
	{oracle::Of("GB6HextoGG"), OnConsole<GB6HextoGG, true>, ", Game Gear"},
	{oracle::Of("GB9HextoGG"), OnConsole<GB9HextoGG, false>, ", Game Boy"},
	{oracle::Of("GB9HextoGG"), OnConsole<GB9HextoGG, true>, ", Game Gear"},
};

constexpr int kTextsPerFunction = 20000;

// Mostly characters of the input alphabet, so that good inputs and inputs with one bad character
// are both common; any byte from 1 to 255 otherwise.
std::string RandomInput(std::mt19937& random, std::string_view alphabet)
{
	// Both ends are included, so there are empty texts, texts too short for a code and texts
	// longer than nine characters.
	std::uniform_int_distribution<int> length(0, 12);
	// Starts at 1 because the text is passed on through c_str(), where a NUL would cut it short.
	std::uniform_int_distribution<int> anyByte(1, 255);
	std::uniform_int_distribution<size_t> fromAlphabet(0, alphabet.size() - 1);
	// About one character in twenty is wild, so a run of six still stays within the alphabet about
	// three times in four (0.95 to the sixth power is 0.74).
	std::bernoulli_distribution wild(0.05);
	std::string text(static_cast<size_t>(length(random)), ' ');
	for (char& c : text)
		c = wild(random) ? static_cast<char>(anyByte(random)) : alphabet[fromAlphabet(random)];
	return text;
}

// An empty text passes for any alphabet, so callers must check the length or emptiness themselves.
bool IsMadeOf(const std::string& text, std::string_view alphabet)
{
	return text.find_first_not_of(alphabet) == std::string::npos;
}

TEST(BadInput, EveryConversionAnswersWithItsFixedLength)
{
	std::mt19937 random = SampleGenerator();
	for (const ExportedConversion& conversion : kConversions) {
		const oracle::Contract& contract = conversion.contract;
		SCOPED_TRACE(std::string(contract.name) + conversion.console);
		int good = 0;
		for (int i = 0; i < kTextsPerFunction; ++i) {
			const std::string input = RandomInput(random, contract.from.alphabet);
			const std::string result = conversion.convert(input.c_str()).String();
			// The length is checked before the dashes, since IsMadeOf would also accept an empty
			// result.
			ASSERT_EQ(result.size(), contract.to.length) << input;
			if (IsMadeOf(result, "-"))
				continue;
			ASSERT_TRUE(IsMadeOf(result, contract.to.alphabet)) << input << " gave " << result;
			++good;
		}
		// More than 1000 of the 20000 texts must convert; otherwise the test could pass on error
		// answers alone.
		EXPECT_GT(good, kTextsPerFunction / 20) << "the sample should reach the good path too";
	}
}

// A conversion that is in the contract but has no row in the table above fails here by name, so
// the random test cannot silently leave one out.
TEST(BadInput, EveryConversionOfTheContractIsChecked)
{
	for (const oracle::Contract& contract : oracle::kConversions) {
		const bool checked = std::any_of(std::begin(kConversions), std::end(kConversions),
			[&](const ExportedConversion& conversion) {
				return &conversion.contract == &contract;
			});
		EXPECT_TRUE(checked) << contract.name;
	}
}

TEST(BadInput, AhtouiReadsAnyText)
{
	std::mt19937 random = SampleGenerator();
	for (int i = 0; i < kTextsPerFunction; ++i) {
		const std::string input = RandomInput(random, kHexDigits);
		const unsigned value = ahtoui(input.c_str());
		// One character outside the upper case digits makes the whole value 0, and so does an
		// empty text.
		if (!IsMadeOf(input, kHexDigits) || input.empty()) {
			ASSERT_EQ(value, 0u) << input;
		} else {
			// Each digit is four bits, so only the last eight fit in 32 bits: "123456789" counts
			// as "23456789". The min keeps the start at 0 for texts shorter than eight digits.
			const std::string lastEight =
				input.substr(input.size() - std::min<size_t>(input.size(), 8));
			ASSERT_EQ(value, std::stoul(lastEight, nullptr, 16)) << input;
		}
	}
}

}  // namespace
