// SPDX-License-Identifier: MIT
#include "Passes.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "Contract.h"
#include "ConverterCore.h"
#include "RoundTrip.h"

namespace verify {
namespace {

// The contract's alphabets as the C strings that the expectations index.
constexpr const char* kHexDigits = oracle::kHexDigits.data();
constexpr const char* kNesLetters = oracle::kNesLetters.data();

constexpr uint64_t kAll24 = uint64_t{1} << 24;
constexpr uint64_t kAll32 = uint64_t{1} << 32;

// Two characters of an alphabet of 2^Width characters for each 2·Width bits: entry v holds the
// character of v's high Width bits, then that of its low Width bits.
template<size_t Width>
using CharPairs = std::array<std::array<char, 2>, size_t{1} << (2 * Width)>;

template<size_t Width>
constexpr CharPairs<Width> PairsOf(std::string_view alphabet)
{
	constexpr size_t mask = (size_t{1} << Width) - 1;
	CharPairs<Width> pairs{};
	for (size_t v = 0; v < pairs.size(); v++)
		pairs[v] = {alphabet[v >> Width], alphabet[v & mask]};
	return pairs;
}

constexpr CharPairs<4> kHexPairs = PairsOf<4>(oracle::kHexDigits);
constexpr CharPairs<4> kNesPairs = PairsOf<4>(oracle::kNesLetters);
constexpr CharPairs<5> kGenesisPairs = PairsOf<5>(oracle::kGenesisSymbols);

// The low bits of `bits` as Length characters of the alphabet of `pairs`, Width bits each, the most
// significant first, written two at a time.
template<size_t Width, size_t Length>
void Render(uint64_t bits, const CharPairs<Width>& pairs, Text<Length>& text)
{
	constexpr uint64_t pairMask = (uint64_t{1} << (2 * Width)) - 1;
#pragma GCC unroll 8
	for (size_t i = 0; i + 1 < Length; i += 2)
		std::memcpy(text + i, pairs[(bits >> (Width * (Length - 2 - i))) & pairMask].data(), 2);
	if constexpr (Length % 2 == 1)
		text[Length - 1] = pairs[bits & ((uint64_t{1} << Width) - 1)][1];
}

// A well-mixed 64-bit value for an index (SplitMix64): the same input for an index however the
// range is split among the threads.
uint64_t RandomBits(uint64_t seed, uint64_t index)
{
	uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15;
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
	return z ^ (z >> 31);
}

int ValueIn(const char* alphabet, char c)
{
	return static_cast<int>(std::strchr(alphabet, c) - alphabet);
}

template<size_t Length>
const char* Unchanged(const Text<Length>& text, Text<Length>&)
{
	return text;
}

// The exported Game Boy/Game Gear functions with the console flag fixed.
template<CString (*Convert)(CString, bool), bool GameGear>
CString OnConsole(CString text)
{
	return Convert(std::move(text), GameGear);
}

// Eight-letter NES codes come back with bit 3 of the third letter set, six-letter ones with it clear.
template<size_t Length>
const char* WithLengthMark(const Text<Length>& code, Text<Length>& room)
{
	std::memcpy(room, code, Length);
	const int third = ValueIn(kNesLetters, code[2]);
	room[2] = kNesLetters[Length == 8 ? third | 8 : third & 7];
	return room;
}

// Game Boy codes come back with the sixth letter raised to 8 or more; the Game Gear refuses a sixth
// letter below 4 and gives every other code back as it was.
template<size_t Length, bool GameGear>
const char* GameBoyCodeBack(const Text<Length>& code, Text<Length>& room)
{
	const int sixth = ValueIn(kHexDigits, code[5]);
	if (GameGear)
		return sixth >= 4 ? code : nullptr;
	std::memcpy(room, code, Length);
	room[5] = kHexDigits[sixth | 8];
	return room;
}

// Game Boy patches come back without address bit 15; the Game Gear refuses addresses from C000 up.
template<size_t Length, bool GameGear>
const char* GameBoyPatchBack(const Text<Length>& patch, Text<Length>& room)
{
	const int first = ValueIn(kHexDigits, patch[0]);
	if (GameGear)
		return first <= 0xB ? patch : nullptr;
	std::memcpy(room, patch, Length);
	room[0] = kHexDigits[first & 7];
	return room;
}

// The SNES conversion on integers, with no text on either side: the patch's digits h0-h7 (h0 the
// most significant) against the code's letter values g0-g7, moved as SNESHextoGG and SNESGGtoHex
// move them. Round trips of these are the floor of the SNES pass. Never inlined, so that each is a
// call, as a call of the library is.
int Nibble(uint32_t word, int index)  // index 0 is the most significant of eight
{
	return static_cast<int>(word >> (28 - 4 * index) & 0xF);
}

[[gnu::noinline]] uint32_t SnesCodeOf(uint32_t patch)
{
	const auto word = static_cast<uint32_t>(
		Nibble(patch, 0) << 12 | Nibble(patch, 5) << 8 | Nibble(patch, 1) << 4 | Nibble(patch, 3));
	const uint32_t letters = (word >> 2 | word << 14) & 0xFFFF;
	return static_cast<uint32_t>(Nibble(patch, 6) << 28 | Nibble(patch, 7) << 24 |
			   Nibble(patch, 2) << 20 | Nibble(patch, 4) << 16) |
		letters;
}

[[gnu::noinline]] uint32_t SnesPatchOf(uint32_t code)
{
	const uint32_t letters = code & 0xFFFF;
	const uint32_t word = (letters << 2 | letters >> 14) & 0xFFFF;
	const auto digit = [word](int index) { return word >> (4 * index) & 0xF; };
	return digit(3) << 28 | digit(1) << 24 | static_cast<uint32_t>(Nibble(code, 2)) << 20 |
		digit(0) << 16 | static_cast<uint32_t>(Nibble(code, 3)) << 12 | digit(2) << 8 |
		static_cast<uint32_t>(Nibble(code, 0)) << 4 | static_cast<uint32_t>(Nibble(code, 1));
}

Pass SnesIntegers()
{
	return {"snes-raw", "all SNES patches as integers, to the code and back, no text", kAll32, "",
		[](uint64_t begin, uint64_t end, FailureLog& failures) {
			for (uint64_t index = begin; index < end; index++) {
				const auto patch = static_cast<uint32_t>(index);
				if (const uint32_t back = SnesPatchOf(SnesCodeOf(patch)); back != patch)
					failures.Record("integers " + std::to_string(patch) + " came back as " +
						std::to_string(back));
			}
		}};
}

// Every text of Length characters of a 16-character alphabet, from the index's low 4·Length bits.
template<size_t InputLength, size_t ResultLength, auto Expect>
Pass Exhaustive(std::string name, std::string what, uint64_t count, const CharPairs<4>* pairs,
	Direction there, Direction back)
{
	return {std::move(name), std::move(what), count, "",
		[=](uint64_t begin, uint64_t end, FailureLog& failures) {
			CheckRoundTrips<InputLength, ResultLength>(
				begin, end, there, back,
				[pairs](uint64_t index, Text<InputLength>& text) {
					Render<4, InputLength>(index, *pairs, text);
				},
				[](const Text<InputLength>& text, Text<InputLength>& room) {
					return Expect(text, room);
				},
				failures);
		}};
}

// Random texts of Length characters of a 2^Width-character alphabet.
template<size_t Width, size_t InputLength, size_t ResultLength, auto Expect>
Pass Sampled(std::string name, std::string what, uint64_t count, uint64_t seed,
	const CharPairs<Width>* pairs, Direction there, Direction back)
{
	return {std::move(name), std::move(what), count, "",
		[=](uint64_t begin, uint64_t end, FailureLog& failures) {
			CheckRoundTrips<InputLength, ResultLength>(
				begin, end, there, back,
				[seed, pairs](uint64_t index, Text<InputLength>& text) {
					Render<Width, InputLength>(RandomBits(seed, index), *pairs, text);
				},
				[](const Text<InputLength>& text, Text<InputLength>& room) {
					return Expect(text, room);
				},
				failures);
		}};
}

template<bool GameGear>
void AddGameBoyPasses(std::vector<Pass>& passes, const Sampling& sampling)
{
	const std::string console = GameGear ? "gg" : "gb";
	const std::string named = GameGear ? " (Game Gear)" : " (Game Boy)";
	const Direction code6{"GB6GGtoHex", OnConsole<GB6GGtoHex, GameGear>};
	const Direction patch6{"GB6HextoGG", OnConsole<GB6HextoGG, GameGear>};
	const Direction code9{"GB9GGtoHex", OnConsole<GB9GGtoHex, GameGear>};
	const Direction patch9{"GB9HextoGG", OnConsole<GB9HextoGG, GameGear>};
	passes.push_back(Exhaustive<6, 6, GameBoyCodeBack<6, GameGear>>(console + "6-code",
		"all six-letter codes" + named + ", GB6GGtoHex and back", kAll24, &kHexPairs, code6,
		patch6));
	passes.push_back(Exhaustive<6, 6, GameBoyPatchBack<6, GameGear>>(console + "6-patch",
		"all six-digit patches" + named + ", GB6HextoGG and back", kAll24, &kHexPairs, patch6,
		code6));
	passes.push_back(Sampled<4, 9, 9, GameBoyCodeBack<9, GameGear>>(console + "9-code",
		"random nine-letter codes" + named + ", GB9GGtoHex and back", sampling.nineLetterCount,
		sampling.seed, &kHexPairs, code9, patch9));
	passes.push_back(Sampled<4, 9, 9, GameBoyPatchBack<9, GameGear>>(console + "9-patch",
		"random nine-digit patches" + named + ", GB9HextoGG and back", sampling.nineLetterCount,
		sampling.seed, &kHexPairs, patch9, code9));
}

}  // namespace

std::vector<Pass> AllPasses(const Sampling& sampling)
{
	const Direction snesToCode{"SNESHextoGG", SNESHextoGG};
	const Direction snesToPatch{"SNESGGtoHex", SNESGGtoHex};
	const Direction nes6ToCode{"NES6HextoGG", NES6HextoGG};
	const Direction nes6ToPatch{"NES6GGtoHex", NES6GGtoHex};
	const Direction nes8ToCode{"NES8HextoGG", NES8HextoGG};
	const Direction nes8ToPatch{"NES8GGtoHex", NES8GGtoHex};
	const Direction genesisToCode{"GenHextoGG", GenHextoGG};
	const Direction genesisToPatch{"GenGGtoHex", GenGGtoHex};

	// The SNES code letters are the sixteen hexadecimal digits, so a round trip that is exact on
	// every form makes SNESHextoGG a bijection onto the codes, with SNESGGtoHex its inverse.
	Pass snes = Exhaustive<8, 8, Unchanged<8>>("snes", "all SNES patches, SNESHextoGG and back",
		kAll32, &kHexPairs, snesToCode, snesToPatch);
	snes.floor = "snes-raw";
	std::vector<Pass> passes{
		SnesIntegers(),
		std::move(snes),
		Exhaustive<8, 8, Unchanged<8>>("nes8-patch",
			"all eight-digit NES patches below 8000, NES8HextoGG and back", kAll32 / 2, &kHexPairs,
			nes8ToCode, nes8ToPatch),
		Exhaustive<8, 8, WithLengthMark<8>>("nes8-code",
			"all eight-letter NES codes, NES8GGtoHex and back", kAll32, &kNesPairs, nes8ToPatch,
			nes8ToCode),
		Exhaustive<6, 6, Unchanged<6>>("nes6-patch",
			"all six-digit NES patches below 8000, NES6HextoGG and back", kAll24 / 2, &kHexPairs,
			nes6ToCode, nes6ToPatch),
		Exhaustive<6, 6, WithLengthMark<6>>("nes6-code",
			"all six-letter NES codes, NES6GGtoHex and back", kAll24, &kNesPairs, nes6ToPatch,
			nes6ToCode),
	};
	AddGameBoyPasses<false>(passes, sampling);
	AddGameBoyPasses<true>(passes, sampling);
	passes.push_back(
		Sampled<5, 8, 10, Unchanged<8>>("genesis-code", "random Genesis codes, GenGGtoHex and back",
			sampling.genesisCount, sampling.seed, &kGenesisPairs, genesisToPatch, genesisToCode));
	passes.push_back(Sampled<4, 10, 8, Unchanged<10>>("genesis-patch",
		"random Genesis patches, GenHextoGG and back", sampling.genesisCount, sampling.seed,
		&kHexPairs, genesisToCode, genesisToPatch));
	return passes;
}

}  // namespace verify
