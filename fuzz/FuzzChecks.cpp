// SPDX-License-Identifier: MIT
#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {
namespace {

// The text with every byte outside printable ASCII written as \xHH, so the report stays readable.
std::string Printable(std::string_view text)
{
	std::string shown;
	for (const char c : text) {
		// Through unsigned char, a byte such as E9 prints as \xE9; a negative char would widen to
		// FFFFFFE9.
		const auto byte = static_cast<unsigned char>(c);
		// The backslash is escaped too, as \x5C, so that an escape in the report cannot be
		// mistaken for the same characters in the input.
		if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
			shown += c;
		} else {
			char escaped[8];
			std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
			shown += escaped;
		}
	}
	return shown;
}

}  // namespace

std::string TextOf(const uint8_t* data, size_t size)
{
	// An empty input may come with a null pointer, which must not reach memchr.
	if (size == 0)
		return {};
	const auto* bytes = reinterpret_cast<const char*>(data);
	const void* nul = std::memchr(bytes, '\0', size);
	return std::string(bytes, nul != nullptr ? static_cast<const char*>(nul) - bytes : size);
}

bool StartsWithOnly(std::string_view text, size_t length, std::string_view alphabet)
{
	// Keeps the indexing below in range; characters past length are not looked at.
	if (text.size() < length)
		return false;
	for (size_t i = 0; i < length; i++) {
		if (alphabet.find(text[i]) == std::string_view::npos)
			return false;
	}
	return true;
}

int ValueIn(std::string_view alphabet, char c)
{
	const size_t found = alphabet.find(c);
	return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// Judges letters and length only and never gives Either; a harness with further rules adjusts the
// verdict, as the Game Boy one does for ranges.
Verdict FormVerdict(const Conversion& conversion, std::string_view input)
{
	return StartsWithOnly(input, conversion.from.length, conversion.from.alphabet) ? Verdict::Good
																				   : Verdict::Error;
}

void Fail(std::string_view call, std::string_view what)
{
	std::fprintf(stderr, "%s: %s\n", Printable(call).c_str(), Printable(what).c_str());
	std::abort();
}

void Fail(const Conversion& conversion, std::string_view input, std::string_view result,
	std::string_view what)
{
	// Builds the call as name("input") = "result" and leaves escaping and aborting to the other
	// Fail.
	Fail(conversion.function + "(\"" + std::string(input) + "\") = \"" + std::string(result) + "\"",
		what);
}

std::optional<std::string> Check(const Conversion& conversion, const std::string& input,
	Verdict verdict)
{
	const std::string result = conversion.convert(CString(input.c_str())).String();
	const Form& to = conversion.to;
	// Checked first, so that the tests below, which look at to.length characters, cover the whole
	// result.
	if (result.size() != to.length)
		Fail(conversion, input, result, "the result has the wrong length");
	// Only a result made wholly of dashes is a refusal; one with some dashes goes on to the
	// alphabet test.
	const bool error = result == std::string(to.length, '-');
	// Verdict::Either passes this test and the next, leaving the other promises to be checked.
	if (error && verdict == Verdict::Good)
		Fail(conversion, input, result, "a good input is refused");
	if (!error && verdict == Verdict::Error)
		Fail(conversion, input, result, "a bad input is accepted");
	if (!error && !StartsWithOnly(result, to.length, to.alphabet))
		Fail(conversion, input, result, "the result holds a character outside its alphabet");
	// With a from.length of 6, a nine-character input is converted again from its first six;
	// refusals must agree as well.
	if (input.size() > conversion.from.length) {
		const std::string prefix = input.substr(0, conversion.from.length);
		if (conversion.convert(CString(prefix.c_str())).String() != result)
			Fail(conversion, input, result, "characters past the length read change the result");
	}
	// CheckRoundTrip skips the way back on an empty result. It dereferences a check made with
	// Verdict::Good directly, since a refusal there has already aborted.
	if (error)
		return std::nullopt;
	return result;
}

}  // namespace fuzz
