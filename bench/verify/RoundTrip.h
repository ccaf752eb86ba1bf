// The check of one round trip over a range of inputs: each index is written as an input text,
// converted one way, and the result converted back; the text that comes back must be the expected
// one, or the first conversion must refuse the input with dashes. The loop builds every text in
// place and lets the library's strings pass from call to call without copies, so that the time
// measured is the library's.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "CString.h"
#include "FailureLog.h"

namespace verify {

using Conversion = CString (*)(CString);

struct Direction {
	const char* name;
	Conversion convert;
};

template<size_t Length>
using Text = char[Length + 1];

inline bool Holds(const CString& result, const char* text, size_t length)
{
	return static_cast<size_t>(result.Length()) == length && std::memcmp(result.String(), text, length) == 0;
}

inline bool IsDashes(const CString& result, size_t length)
{
	if (static_cast<size_t>(result.Length()) != length)
		return false;
	for (size_t i = 0; i < length; i++) {
		if (result.String()[i] != '-')
			return false;
	}
	return true;
}

inline std::string Call(const Direction& direction, const char* text, const CString& result)
{
	return std::string(direction.name) + "(" + text + ") = " + result.String();
}

// Render(index, text) writes the input of an index. Expect(text, expected) writes what the round
// trip must give back and returns true, or returns false when `there` must refuse the text.
template<size_t InputLength, size_t ResultLength, typename Render, typename Expect>
void CheckRoundTrips(uint64_t begin, uint64_t end, Direction there, Direction back, Render render,
                     Expect expect, FailureLog& failures)
{
	Text<InputLength> text{};
	Text<InputLength> expected{};
	for (uint64_t index = begin; index < end; index++) {
		render(index, text);
		CString result = there.convert(CString(text, InputLength));
		if (!expect(text, expected)) {
			if (!IsDashes(result, ResultLength))
				failures.Record(Call(there, text, result) + ", should be refused");
			continue;
		}
		if (static_cast<size_t>(result.Length()) != ResultLength) {
			failures.Record(Call(there, text, result) + ", has the wrong length");
			continue;
		}
		// The result goes on without a copy; a failure converts the text again to report it.
		const CString returned = back.convert(std::move(result));
		if (!Holds(returned, expected, InputLength))
			failures.Record(Call(there, text, there.convert(CString(text, InputLength))) + ", " +
			                back.name + " of that = " + returned.String() + ", should be " + expected);
	}
}

}  // namespace verify
