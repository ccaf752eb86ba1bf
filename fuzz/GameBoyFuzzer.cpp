// SPDX-License-Identifier: MIT
// GB6GGtoHex, GB9GGtoHex, GB6HextoGG and GB9HextoGG on every input, for the Game Boy and the Game
// Gear, read as a code and as a hexadecimal form. The Game Gear refuses a sixth code letter below 4
// and an address from C000 up, and its round trips are exact. The Game Boy refuses nothing on
// range: a code comes back with its sixth letter raised to 8 or more, a form without address bit 15.
#include <vector>

#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

struct Console {
	const char* name;
	bool gameGear;
	int highestAddressDigit;  // of a patch that a code gives
	int lowestSixthLetter;    // of a code that a patch gives, and of a code that converts
};

constexpr Console kConsoles[] = {
	{"Game Boy", false, 0x7, 0x8},
	{"Game Gear", true, 0xB, 0x4},
};

struct Case {
	const Console& console;
	Conversion toPatch;
	Conversion toCode;
};

using GbFunction = CString (*)(CString, bool);

Conversion ForConsole(const oracle::Contract& contract, GbFunction convert, const Console& console)
{
	return {contract, [convert, &console](CString text) { return convert(text, console.gameGear); },
		std::string("[") + console.name + "]"};
}

std::vector<Case> AllCases()
{
	std::vector<Case> cases;
	for (const Console& console : kConsoles) {
		cases.push_back({console, ForConsole(oracle::Of("GB6GGtoHex"), GB6GGtoHex, console),
			ForConsole(oracle::Of("GB6HextoGG"), GB6HextoGG, console)});
		cases.push_back({console, ForConsole(oracle::Of("GB9GGtoHex"), GB9GGtoHex, console),
			ForConsole(oracle::Of("GB9HextoGG"), GB9HextoGG, console)});
	}
	return cases;
}

const std::vector<Case> kCases = AllCases();

int DigitAt(const std::string& text, size_t position)
{
	return position < text.size() ? ValueIn(kHexDigits, text[position]) : -1;
}

// A form that passes the digit test can still lie outside the console's range.
Verdict InRange(Verdict form, bool inRange)
{
	return form == Verdict::Good && !inRange ? Verdict::Error : form;
}

void CheckCode(const std::string& text, const Case& gb)
{
	const Console& console = gb.console;
	const Verdict verdict = InRange(FormVerdict(gb.toPatch, text),
		!console.gameGear || DigitAt(text, 5) >= console.lowestSixthLetter);
	const auto sixthRaised = [&](std::string code) {
		if (!console.gameGear)
			code[5] = kHexDigits[DigitAt(code, 5) | 0x8];
		return code;
	};
	const auto patch = CheckRoundTrip(gb.toPatch, gb.toCode, text, verdict, sixthRaised);
	if (patch && DigitAt(*patch, 0) > console.highestAddressDigit)
		Fail(gb.toPatch, text, *patch, "the address lies outside the console's range");
}

void CheckPatch(const std::string& text, const Case& gb)
{
	const Console& console = gb.console;
	const Verdict verdict = InRange(FormVerdict(gb.toCode, text),
		DigitAt(text, 0) <= console.highestAddressDigit || !console.gameGear);
	const auto intoRange = [&](std::string patch) {
		if (!console.gameGear)
			patch[0] = kHexDigits[DigitAt(patch, 0) & 0x7];
		return patch;
	};
	const auto code = CheckRoundTrip(gb.toCode, gb.toPatch, text, verdict, intoRange);
	if (code && DigitAt(*code, 5) < console.lowestSixthLetter)
		Fail(gb.toCode, text, *code, "the sixth letter lies outside the console's range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text = TextOf(data, size);
	for (const Case& gb : kCases) {
		CheckCode(text, gb);
		CheckPatch(text, gb);
	}
	return 0;
}
