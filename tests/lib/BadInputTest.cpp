// Random texts of every byte but NUL into every exported function: each answers with its fixed
// length, either all dashes or only characters of its output alphabet.
#include "LibTesting.h"

#include <algorithm>
#include <string>

using namespace lib_testing;

namespace {

struct ExportedConversion {
    const char* name;
    Conversion convert;
    int resultLength;
    std::string_view inputAlphabet;
    std::string_view outputAlphabet;
};

template <CString (*Convert)(CString, bool), bool GameGear>
CString OnConsole(CString text)
{
    return Convert(text, GameGear);
}

const ExportedConversion kConversions[] = {
    {"NES6GGtoHex", NES6GGtoHex, 6, kNesLetters, kHexDigits},
    {"NES8GGtoHex", NES8GGtoHex, 8, kNesLetters, kHexDigits},
    {"NES6HextoGG", NES6HextoGG, 6, kHexDigits, kNesLetters},
    {"NES8HextoGG", NES8HextoGG, 8, kHexDigits, kNesLetters},
    {"SNESGGtoHex", SNESGGtoHex, 8, kSnesLetters, kHexDigits},
    {"SNESHextoGG", SNESHextoGG, 8, kHexDigits, kSnesLetters},
    {"SNES64to32", SNES64to32, 8, kHexDigits, kHexDigits},
    {"SNES32to64", SNES32to64, 8, kHexDigits, kHexDigits},
    {"SNESHexA15Flip", SNESHexA15Flip, 8, kHexDigits, kHexDigits},
    {"SNESGGA15Flip", SNESGGA15Flip, 8, kSnesLetters, kSnesLetters},
    {"GenGGtoHex", GenGGtoHex, 10, kGenSymbols, kHexDigits},
    {"GenHextoGG", GenHextoGG, 8, kHexDigits, kGenSymbols},
    {"GB6GGtoHex, Game Boy", OnConsole<GB6GGtoHex, false>, 6, kHexDigits, kHexDigits},
    {"GB6GGtoHex, Game Gear", OnConsole<GB6GGtoHex, true>, 6, kHexDigits, kHexDigits},
    {"GB9GGtoHex, Game Boy", OnConsole<GB9GGtoHex, false>, 9, kHexDigits, kHexDigits},
    {"GB9GGtoHex, Game Gear", OnConsole<GB9GGtoHex, true>, 9, kHexDigits, kHexDigits},
    {"GB6HextoGG, Game Boy", OnConsole<GB6HextoGG, false>, 6, kHexDigits, kHexDigits},
    {"GB6HextoGG, Game Gear", OnConsole<GB6HextoGG, true>, 6, kHexDigits, kHexDigits},
    {"GB9HextoGG, Game Boy", OnConsole<GB9HextoGG, false>, 9, kHexDigits, kHexDigits},
    {"GB9HextoGG, Game Gear", OnConsole<GB9HextoGG, true>, 9, kHexDigits, kHexDigits},
};

constexpr int kTextsPerFunction = 20000;

// Mostly characters of the input alphabet, so that good inputs and inputs with one bad character
// are both common; any byte from 1 to 255 otherwise.
std::string RandomInput(std::mt19937& random, std::string_view alphabet)
{
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> anyByte(1, 255);
    std::uniform_int_distribution<size_t> fromAlphabet(0, alphabet.size() - 1);
    std::bernoulli_distribution wild(0.05);
    std::string text(static_cast<size_t>(length(random)), ' ');
    for (char& c : text)
        c = wild(random) ? static_cast<char>(anyByte(random)) : alphabet[fromAlphabet(random)];
    return text;
}

bool IsMadeOf(const std::string& text, std::string_view alphabet)
{
    return text.find_first_not_of(alphabet) == std::string::npos;
}

TEST(BadInput, EveryConversionAnswersWithItsFixedLength)
{
    std::mt19937 random = SampleGenerator();
    for (const ExportedConversion& conversion : kConversions) {
        SCOPED_TRACE(conversion.name);
        int good = 0;
        for (int i = 0; i < kTextsPerFunction; ++i) {
            const std::string input = RandomInput(random, conversion.inputAlphabet);
            const std::string result = conversion.convert(input.c_str()).String();
            ASSERT_EQ(result.size(), static_cast<size_t>(conversion.resultLength)) << input;
            if (IsMadeOf(result, "-"))
                continue;
            ASSERT_TRUE(IsMadeOf(result, conversion.outputAlphabet)) << input << " gave " << result;
            ++good;
        }
        EXPECT_GT(good, kTextsPerFunction / 20) << "the sample should reach the good path too";
    }
}

TEST(BadInput, AhtouiReadsAnyText)
{
    std::mt19937 random = SampleGenerator();
    for (int i = 0; i < kTextsPerFunction; ++i) {
        const std::string input = RandomInput(random, kHexDigits);
        const unsigned value = ahtoui(input.c_str());
        if (!IsMadeOf(input, kHexDigits) || input.empty()) {
            ASSERT_EQ(value, 0u) << input;
        } else {
            const std::string lastEight = input.substr(input.size() - std::min<size_t>(input.size(), 8));
            ASSERT_EQ(value, std::stoul(lastEight, nullptr, 16)) << input;
        }
    }
}

}  // namespace
