// SPDX-License-Identifier: MIT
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

// Compares two characters at a time. The library writes its results in pairs of characters, and a
// wider load of bytes just stored in pairs cannot take them from the stores: it waits until they
// have all reached the cache.
inline bool Holds(const CString& result, const char* text, size_t length)
{
	if (static_cast<size_t>(result.Length()) != length)
		return false;
	const char* written = result.String();
#pragma GCC unroll 5
	for (size_t i = 0; i + 1 < length; i += 2) {
		uint16_t got;
		uint16_t want;
		std::memcpy(&got, written + i, 2);
		std::memcpy(&want, text + i, 2);
		if (got != want)
			return false;
	}
	return length % 2 == 0 || written[length - 1] == text[length - 1];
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

// Render(index, text) writes the Length characters of an index's input. Expect(text, room)
// answers the text that the round trip must give back, the input itself or one it writes into
// room, or nullptr when `there` must refuse the input.

// The input as the library takes it, copied two characters at a time as Render writes them (a
// wider load of them would wait, as above), its length set without measuring.
template<size_t Length>
[[gnu::always_inline]] inline CString Input(const Text<Length>& text)
{
	CString input;
	char* out = input.LockBuffer(Length);
#pragma GCC unroll 5
	for (size_t i = 0; i + 1 < Length; i += 2)
		std::memcpy(out + i, text + i, 2);
	if constexpr (Length % 2 == 1)
		out[Length - 1] = text[Length - 1];
	input.UnlockBufferWritten(Length);
	return input;
}

// One index's round trip, with every failure recorded.
template<size_t InputLength, size_t ResultLength, typename Render, typename Expect>
void CheckRoundTrip(uint64_t index, Direction there, Direction back, Render& render, Expect& expect,
	FailureLog& failures)
{
	Text<InputLength> text{};
	Text<InputLength> room{};
	render(index, text);
	CString result = there.convert(Input<InputLength>(text));
	const char* expected = expect(text, room);
	if (expected == nullptr) {
		if (!IsDashes(result, ResultLength))
			failures.Record(Call(there, text, result) + ", should be refused");
		return;
	}
	if (static_cast<size_t>(result.Length()) != ResultLength) {
		failures.Record(Call(there, text, result) + ", has the wrong length");
		return;
	}
	// The result goes on without a copy; a failure converts the text again to report it.
	const CString returned = back.convert(std::move(result));
	if (!Holds(returned, expected, InputLength))
		failures.Record(Call(there, text, there.convert(Input<InputLength>(text))) + ", " +
			back.name + " of that = " + returned.String() + ", should be " + expected);
}

// The round trips of two neighbouring indexes, their steps interleaved: each trip is one long chain
// of dependent steps through memory, and two independent chains side by side let the processor
// work on both at once. True if both came out right; anything else is left to CheckRoundTrip.
template<size_t InputLength, size_t ResultLength, typename Render, typename Expect>
bool PairHolds(uint64_t index, Direction there, Direction back, Render& render, Expect& expect)
{
	Text<InputLength> texts[2];
	Text<InputLength> rooms[2];
	render(index, texts[0]);
	render(index + 1, texts[1]);
	CString results[2] = {there.convert(Input<InputLength>(texts[0])),
		there.convert(Input<InputLength>(texts[1]))};
	const char* expected[2] = {expect(texts[0], rooms[0]), expect(texts[1], rooms[1])};
	bool holds = true;
	for (int i = 0; i < 2; i++) {
		if (expected[i] == nullptr)
			holds = holds && IsDashes(results[i], ResultLength);
		else
			holds = holds && static_cast<size_t>(results[i].Length()) == ResultLength;
	}
	for (int i = 0; i < 2 && holds; i++) {
		if (expected[i] != nullptr)
			holds = Holds(back.convert(std::move(results[i])), expected[i], InputLength);
	}
	return holds;
}

// Every round trip of [begin, end), two at a time; a pair that does not come out right is checked
// again one index at a time, so that its failures are reported as CheckRoundTrip reports them.
template<size_t InputLength, size_t ResultLength, typename Render, typename Expect>
void CheckRoundTrips(uint64_t begin, uint64_t end, Direction there, Direction back, Render render,
	Expect expect, FailureLog& failures)
{
	uint64_t index = begin;
	for (; end - index >= 2; index += 2) {
		if (PairHolds<InputLength, ResultLength>(index, there, back, render, expect))
			continue;
		CheckRoundTrip<InputLength, ResultLength>(index, there, back, render, expect, failures);
		CheckRoundTrip<InputLength, ResultLength>(index + 1, there, back, render, expect, failures);
	}
	if (index < end)
		CheckRoundTrip<InputLength, ResultLength>(index, there, back, render, expect, failures);
}

}  // namespace verify
