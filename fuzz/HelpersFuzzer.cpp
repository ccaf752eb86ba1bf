// SPDX-License-Identifier: MIT
// chtoi on every byte of the input and ahtoui on the input as a text: a hexadecimal digit has its
// value and any other byte -1; a text of digits has its value modulo 2^32, any other text 0.
#include <cstdio>

#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

void CheckDigit(char c)
{
	const int value = chtoi(c);
	if (value != ValueIn(kHexDigits, c)) {
		char call[32];
		std::snprintf(call, sizeof call, "chtoi(0x%02X) = %d", static_cast<unsigned char>(c),
			value);
		Fail(call, "is not the digit's value, nor -1 for a non-digit");
	}
}

unsigned ValueModulo2To32(const std::string& text)
{
	if (!StartsWithOnly(text, text.size(), kHexDigits))
		return 0;
	unsigned value = 0;
	for (const char c : text)
		value = value * 16 + static_cast<unsigned>(ValueIn(kHexDigits, c));
	return value;
}

void CheckNumber(const std::string& text)
{
	const unsigned value = ahtoui(CString(text.c_str()));
	const unsigned expected = ValueModulo2To32(text);
	if (value != expected)
		Fail("ahtoui(\"" + text + "\") = " + std::to_string(value),
			"should be " + std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	for (size_t i = 0; i < size; i++)
		CheckDigit(static_cast<char>(data[i]));
	CheckNumber(TextOf(data, size));
	return 0;
}
