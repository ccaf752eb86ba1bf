// SPDX-License-Identifier: MIT
// Helpers shared by the library's tests: tables of conversion cases, the alphabets of the
// library's contract, and walks over every text or a deterministic random sample of texts.
#ifndef LIB_TESTING_H
#define LIB_TESTING_H

#include "Contract.h"
#include "ConverterCore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lib_testing {

using oracle::kGenesisSymbols;
using oracle::kHexDigits;
using oracle::kNesLetters;
using oracle::kSnesLetters;

using Conversion = CString (*)(CString);

struct ConversionCase {
	const char* input;
	const char* expected;
	const char* reason;
};

inline void ExpectConversions(const char* name, Conversion convert,
	std::initializer_list<ConversionCase> cases)
{
	for (const ConversionCase& c : cases) {
		SCOPED_TRACE(std::string(name) + "(\"" + c.input + "\"): " + c.reason);
		EXPECT_STREQ(convert(c.input).String(), c.expected);
	}
}

#define EXPECT_CONVERSIONS(convert, ...)                                                           \
	::lib_testing::ExpectConversions(#convert, convert, __VA_ARGS__)

// Calls visit with every text of the given length over the alphabet, in counting order.
template<typename Visit>
void ForEachText(std::string_view alphabet, int length, Visit visit)
{
	std::string text(static_cast<size_t>(length), alphabet[0]);
	std::vector<size_t> digits(static_cast<size_t>(length), 0);
	for (;;) {
		visit(CString(text.c_str()));
		int position = length - 1;
		while (position >= 0 && ++digits[position] == alphabet.size()) {
			digits[position] = 0;
			text[position] = alphabet[0];
			--position;
		}
		if (position < 0)
			return;
		text[position] = alphabet[digits[position]];
	}
}

// A fixed-seed generator, so every run checks the same sample.
inline std::mt19937 SampleGenerator()
{
	return std::mt19937(20240601u);
}

inline std::string RandomText(std::mt19937& random, std::string_view alphabet, int length)
{
	std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
	std::string text;
	for (int i = 0; i < length; ++i)
		text += alphabet[pick(random)];
	return text;
}

// number as count upper-case hexadecimal digits, with leading zeros.
inline std::string HexText(unsigned long long number, int count)
{
	std::string text(static_cast<size_t>(count), '0');
	for (int i = count - 1; i >= 0; --i, number >>= 4)
		text[static_cast<size_t>(i)] = kHexDigits[number & 0xF];
	return text;
}

inline constexpr int kSampleSize = 1 << 17;

// The text with the character at position replaced by the one whose value in alphabet differs in
// the given bits.
inline std::string WithValueBits(std::string text, size_t position, std::string_view alphabet,
	size_t setBits, size_t clearBits)
{
	const size_t value = alphabet.find(text[position]);
	text[position] = alphabet[(value | setBits) & ~clearBits];
	return text;
}

}  // namespace lib_testing

#endif  // LIB_TESTING_H
