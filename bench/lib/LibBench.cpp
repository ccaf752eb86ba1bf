// Every exported function on a good and on a bad input, beside the floor (Floor.h) on texts of each
// result length: a conversion should cost at most twice the floor on eight characters, the tight
// floor. Bad inputs fail at their last required character, the longest way to the error result.
// After Google Benchmark's own report comes a table of every time as a multiple of the tight floor.
#include "ConverterCore.h"
#include "Floor.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Conversion = CString (*)(CString);
using ConsoleConversion = CString (*)(CString, bool);

void Convert(benchmark::State& state, Conversion convert, const char* input)
{
	const CString text(input);
	for (auto _ : state) {
		CString result = convert(text);
		benchmark::DoNotOptimize(result);
	}
}

void ConvertOnConsole(benchmark::State& state, ConsoleConversion convert, bool gameGear,
	const char* input)
{
	const CString text(input);
	for (auto _ : state) {
		CString result = convert(text, gameGear);
		benchmark::DoNotOptimize(result);
	}
}

struct Case {
	const char* name;
	Conversion convert;
	const char* good;
	const char* bad;
};

struct ConsoleCase {
	const char* name;
	ConsoleConversion convert;
	const char* good;
	const char* bad;
};

constexpr const char* kTightFloor = "Floor8/good";
constexpr double kGoal = 2.0;

const Case kFloors[] = {
	{"Floor6", Floor, "123456", nullptr},
	{"Floor8", Floor, "12345678", nullptr},
	{"Floor9", Floor, "123456789", nullptr},
	{"Floor10", Floor, "0123456789", nullptr},
};

const Case kCases[] = {
	{"NES6GGtoHex", NES6GGtoHex, "TILPGZ", "TILPGz"},
	{"NES8GGtoHex", NES8GGtoHex, "TIUPGXAY", "TIUPGXAy"},
	{"NES6HextoGG", NES6HextoGG, "123456", "12345f"},
	{"NES8HextoGG", NES8HextoGG, "12347856", "1234785f"},
	{"SNESGGtoHex", SNESGGtoHex, "C5AE1D6D", "C5AE1D6d"},
	{"SNESHextoGG", SNESHextoGG, "80C1F2A7", "80C1F2a7"},
	{"SNES64to32", SNES64to32, "C0C1F2A7", "C0C1F2a7"},
	{"SNES32to64", SNES32to64, "81C1F2A7", "81C1F2a7"},
	{"SNESHexA15Flip", SNESHexA15Flip, "80C1F2A7", "80C1F2a7"},
	{"SNESGGA15Flip", SNESGGA15Flip, "C5AE1D6D", "C5AE1D6d"},
	{"GenGGtoHex", GenGGtoHex, "RFKATTZN", "RFKATTZn"},
	{"GenHextoGG", GenHextoGG, "0123456789", "012345678f"},
};

const ConsoleCase kConsoleCases[] = {
	{"GB6GGtoHex", GB6GGtoHex, "01A2B5", "01A2B3"},
	{"GB9GGtoHex", GB9GGtoHex, "01A2B5C3D", "01A2B5C3d"},
	{"GB6HextoGG", GB6HextoGG, "AA2B01", "AA2B0f"},
	{"GB9HextoGG", GB9HextoGG, "2A2BC9801", "2A2BC980f"},
};

void BM_chtoi(benchmark::State& state)
{
	char digit = 'F';
	for (auto _ : state) {
		benchmark::DoNotOptimize(digit);
		benchmark::DoNotOptimize(chtoi(digit));
	}
}

void BM_ahtoui(benchmark::State& state, const char* input)
{
	const CString text(input);
	for (auto _ : state)
		benchmark::DoNotOptimize(ahtoui(text));
}

void RegisterAll()
{
	for (const Case& c : kFloors)
		benchmark::RegisterBenchmark((std::string(c.name) + "/good").c_str(), Convert, c.convert,
			c.good);
	for (const Case& c : kCases) {
		benchmark::RegisterBenchmark((std::string(c.name) + "/good").c_str(), Convert, c.convert,
			c.good);
		benchmark::RegisterBenchmark((std::string(c.name) + "/bad").c_str(), Convert, c.convert,
			c.bad);
	}
	// The Game Gear has the stricter range, so its bad input fails on range after every digit.
	for (const ConsoleCase& c : kConsoleCases) {
		benchmark::RegisterBenchmark((std::string(c.name) + "/good").c_str(), ConvertOnConsole,
			c.convert, true, c.good);
		benchmark::RegisterBenchmark((std::string(c.name) + "/bad").c_str(), ConvertOnConsole,
			c.convert, true, c.bad);
	}
	benchmark::RegisterBenchmark("chtoi/good", BM_chtoi);
	benchmark::RegisterBenchmark("ahtoui/good", BM_ahtoui, "FFFFFFFF");
	benchmark::RegisterBenchmark("ahtoui/bad", BM_ahtoui, "FFFFFFFf");
}

}  // namespace

int main(int argc, char** argv)
{
	RegisterAll();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	RatioReporter reporter(kTightFloor, kGoal);
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
