// SPDX-License-Identifier: MIT
// Every exported function on a good and on a bad input as a multiple of the floor (Floor.h) on
// eight characters, the tight floor: a conversion should cost at most one and a half times as
// much. Each is paired with the floor round by round (PairedRounds.h), so that the verdict holds
// from run to run on a machine whose speed changes under it. The floor against itself and on the
// other lengths of the results stands beside them. Bad inputs fail at their last required
// character, the longest way to the error result; the Game Boy functions run for the Game Gear,
// whose stricter range fails a bad input on range after every digit.
#include "ConverterCore.h"
#include "Floor.h"
#include "PairedRounds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using paired::Calls;

constexpr double kGoal = 1.5;

struct Case {
	const char* name;
	paired::Run good;
	paired::Run bad;  // empty where there is no bad input
};

std::vector<Case> Cases()
{
	return {
		{"Floor8", Calls(Floor, CString("12345678")), {}},
		{"Floor6", Calls(Floor, CString("123456")), {}},
		{"Floor9", Calls(Floor, CString("123456789")), {}},
		{"Floor10", Calls(Floor, CString("0123456789")), {}},
		{"NES6GGtoHex", Calls(NES6GGtoHex, CString("TILPGZ")),
			Calls(NES6GGtoHex, CString("TILPGz"))},
		{"NES8GGtoHex", Calls(NES8GGtoHex, CString("TIUPGXAY")),
			Calls(NES8GGtoHex, CString("TIUPGXAy"))},
		{"NES6HextoGG", Calls(NES6HextoGG, CString("123456")),
			Calls(NES6HextoGG, CString("12345f"))},
		{"NES8HextoGG", Calls(NES8HextoGG, CString("12347856")),
			Calls(NES8HextoGG, CString("1234785f"))},
		{"SNESGGtoHex", Calls(SNESGGtoHex, CString("C5AE1D6D")),
			Calls(SNESGGtoHex, CString("C5AE1D6d"))},
		{"SNESHextoGG", Calls(SNESHextoGG, CString("80C1F2A7")),
			Calls(SNESHextoGG, CString("80C1F2a7"))},
		{"SNES64to32", Calls(SNES64to32, CString("C0C1F2A7")),
			Calls(SNES64to32, CString("C0C1F2a7"))},
		{"SNES32to64", Calls(SNES32to64, CString("81C1F2A7")),
			Calls(SNES32to64, CString("81C1F2a7"))},
		{"SNESHexA15Flip", Calls(SNESHexA15Flip, CString("80C1F2A7")),
			Calls(SNESHexA15Flip, CString("80C1F2a7"))},
		{"SNESGGA15Flip", Calls(SNESGGA15Flip, CString("C5AE1D6D")),
			Calls(SNESGGA15Flip, CString("C5AE1D6d"))},
		{"GenGGtoHex", Calls(GenGGtoHex, CString("RFKATTZN")),
			Calls(GenGGtoHex, CString("RFKATTZn"))},
		{"GenHextoGG", Calls(GenHextoGG, CString("0123456789")),
			Calls(GenHextoGG, CString("012345678f"))},
		{"GB6GGtoHex", Calls(GB6GGtoHex, CString("01A2B5"), true),
			Calls(GB6GGtoHex, CString("01A2B3"), true)},
		{"GB9GGtoHex", Calls(GB9GGtoHex, CString("01A2B5C3D"), true),
			Calls(GB9GGtoHex, CString("01A2B5C3d"), true)},
		{"GB6HextoGG", Calls(GB6HextoGG, CString("AA2B01"), true),
			Calls(GB6HextoGG, CString("AA2B0f"), true)},
		{"GB9HextoGG", Calls(GB9HextoGG, CString("2A2BC9801"), true),
			Calls(GB9HextoGG, CString("2A2BC980f"), true)},
		{"chtoi", Calls(chtoi, 'F'), {}},
		{"ahtoui", Calls(ahtoui, CString("FFFFFFFF")), Calls(ahtoui, CString("FFFFFFFf"))},
	};
}

// One input's columns: the time of a call, its ratio to the floor and the middle half of the
// rounds' ratios.
void PrintColumns(const paired::Ratio* ratio)
{
	if (ratio == nullptr)
		std::printf(" %9s %7s %13s", "-", "-", "");
	else
		std::printf(" %9.2f %7.2f  (%4.2f-%4.2f)", ratio->nanoseconds, ratio->median,
			ratio->lowQuartile, ratio->highQuartile);
}

}  // namespace

int main()
{
	const paired::Pairing pairing(Calls(Floor, CString("12345678")));
	const std::vector<Case> cases = Cases();
	std::vector<paired::Run> runs;
	for (const Case& c : cases) {
		runs.push_back(c.good);
		if (c.bad)
			runs.push_back(c.bad);
	}
	const std::vector<paired::Ratio> ratios = pairing.Measure(runs);

	std::printf("Each function against the tight floor (Floor8, %.2f ns a call): the median of %d "
				"rounds of %d calls each, the function and the floor in turn first; in brackets "
				"the middle half of the rounds' ratios. Goal: %.1fx.\n\n",
		ratios.front().floorNanoseconds, pairing.Rounds(), pairing.CallsPerRound(), kGoal);
	std::printf("%-15s %9s %7s %13s %9s %7s %13s\n", "function", "good (ns)", "x floor", "",
		"bad (ns)", "x floor", "");
	std::vector<std::string> over;
	auto next = ratios.begin();
	for (const Case& c : cases) {
		std::printf("%-15s", c.name);
		for (const auto& [run, input] : {std::pair{&c.good, "good"}, std::pair{&c.bad, "bad"}}) {
			const paired::Ratio* ratio = *run ? &*next++ : nullptr;
			PrintColumns(ratio);
			if (ratio != nullptr && ratio->median > kGoal)
				over.push_back(std::string(c.name) + "/" + input);
		}
		std::printf("\n");
	}
	if (over.empty()) {
		std::printf("every function within %.1fx the floor\n", kGoal);
		return 0;
	}
	std::printf("over %.1fx the floor:", kGoal);
	for (const std::string& name : over)
		std::printf(" %s", name.c_str());
	std::printf("\n");
	return 0;
}
