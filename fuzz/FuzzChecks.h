// SPDX-License-Identifier: MIT
// What every harness checks of a conversion of the library, whatever the input: the result has the
// function's fixed length; it is all dashes exactly when the input must be refused and otherwise
// made only of the function's output alphabet; characters past the length that the function reads
// change nothing; and a good result converts back to what the round trip promises. A broken
// promise prints the call and aborts, which libFuzzer records as a crash with its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "CString.h"
#include "Contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

using oracle::kGenesisSymbols;
using oracle::kHexDigits;
using oracle::kNesLetters;
using oracle::kSnesLetters;

// The input as a text reaches the library: a CString never holds a NUL, so it ends at the first.
std::string TextOf(const uint8_t* data, size_t size);

// Whether `text` has at least `length` characters and the first `length` all belong to `alphabet`.
bool StartsWithOnly(std::string_view text, size_t length, std::string_view alphabet);

// The value of `c` in `alphabet` (its index), or -1.
int ValueIn(std::string_view alphabet, char c);

using oracle::Form;

// A function of the library held to its contract. `called` tells apart the calls of one function
// in reports (the console a Game Boy function converts for).
struct Conversion {
	Conversion(const oracle::Contract& contract, std::function<CString(CString)> convert,
		std::string_view called = {}) :
		function(std::string(contract.name) + std::string(called)),
		convert(std::move(convert)),
		from(contract.from),
		to(contract.to)
	{
	}

	std::string function;
	std::function<CString(CString)> convert;
	Form from;  // read from the input; characters past from.length are ignored
	Form to;    // the result, or as many dashes
};

// What an input must give.
enum class Verdict { Good, Error, Either };

// Good when the first from.length characters of `input` belong to the conversion's input form.
Verdict FormVerdict(const Conversion& conversion, std::string_view input);

// Reports the broken promise `what` of `call` and aborts.
[[noreturn]] void Fail(std::string_view call, std::string_view what);
// Reports the broken promise `what` of `conversion` on `input`, which gave `result`, and aborts.
[[noreturn]] void Fail(const Conversion& conversion, std::string_view input,
	std::string_view result, std::string_view what);

// Converts `input`, checks the promises common to all conversions and returns the result if it is
// good (not dashes).
std::optional<std::string> Check(const Conversion& conversion, const std::string& input,
	Verdict verdict);

// Checks `there` on `text`; a good result must convert with `back` to `returned(prefix)`, where
// prefix is the part of `text` that `there` reads. Returns the good result of `there`.
template<typename Returned>
std::optional<std::string> CheckRoundTrip(const Conversion& there, const Conversion& back,
	const std::string& text, Verdict verdict, Returned returned)
{
	const std::optional<std::string> result = Check(there, text, verdict);
	if (result) {
		const std::string expected = returned(text.substr(0, there.from.length));
		const std::string backAgain = *Check(back, *result, Verdict::Good);
		if (backAgain != expected)
			Fail(back, *result, backAgain,
				"the round trip from " + text + " by " + there.function + " should give " +
					expected);
	}
	return result;
}

// The round trip that gives back exactly what it started from.
inline std::string Unchanged(std::string prefix)
{
	return prefix;
}

}  // namespace fuzz
