#include "Console.h"

#include <utility>

namespace {

template<CString (*Function)(CString, bool), bool kGameGear>
CString ForConsole(CString text)
{
	return Function(std::move(text), kGameGear);
}

constexpr HexLayout kNesShort{4, 0, 0, 2};
constexpr HexLayout kNesLong{4, 2, 0, 2};
constexpr HexLayout kSnes{6, 0, 0, 2};
constexpr HexLayout kGenesis{6, 0, 0, 4};
constexpr HexLayout kGameBoyLong{4, 2, 1, 2};
constexpr PatchShape kFourDigitPatch{4, 2, true, "AAAA:VV or AAAA?CC:VV"};

constexpr std::array<ConsoleFacts, 5> kConsoles = {
	ConsoleFacts{Console::Nes, "nes", "NES", "APZLGITYEOXUKSVN", {6, 8}, "", kFourDigitPatch, "",
		"", 0x8000, {kNesShort, kNesLong}, {NES6GGtoHex, NES8GGtoHex},
		{NES6HextoGG, NES8HextoGG}},
	ConsoleFacts{Console::Snes, "snes", "SNES", "DF4709156BC8A23E", {8, 0}, "\4",
		{6, 2, false, "AAAAAA:VV"}, "", "", 0, {kSnes, kSnes}, {SNESGGtoHex, SNESGGtoHex},
		{SNESHextoGG, SNESHextoGG}},
	ConsoleFacts{Console::Genesis, "genesis", "Genesis", "ABCDEFGHJKLMNPRSTVWXYZ0123456789",
		{8, 0}, "\4", {6, 4, false, "AAAAAA:VVVV"}, "", "", 0, {kGenesis, kGenesis},
		{GenGGtoHex, GenGGtoHex}, {GenHextoGG, GenHextoGG}},
	ConsoleFacts{Console::GameBoy, "gb", "Game Boy", kHexDigits, {6, 9}, "\3\6", kFourDigitPatch,
		"7FFF", "", 0, {kNesShort, kGameBoyLong},
		{ForConsole<GB6GGtoHex, false>, ForConsole<GB9GGtoHex, false>},
		{ForConsole<GB6HextoGG, false>, ForConsole<GB9HextoGG, false>}},
	// The Game Gear's addresses end at BFFF: a sixth letter of 0 to 3 stands for C000 and up.
	ConsoleFacts{Console::GameGear, "gg", "Game Gear", kHexDigits, {6, 9}, "\3\6",
		kFourDigitPatch, "BFFF", "0123", 0, {kNesShort, kGameBoyLong},
		{ForConsole<GB6GGtoHex, true>, ForConsole<GB9GGtoHex, true>},
		{ForConsole<GB6HextoGG, true>, ForConsole<GB9HextoGG, true>}},
};

constexpr std::array<std::array<char, 256>, kConsoles.size()> LetterTables()
{
	std::array<std::array<char, 256>, kConsoles.size()> tables{};
	for (size_t i = 0; i < kConsoles.size(); i++) {
		for (char c : kConsoles[i].alphabet) {
			tables[i][static_cast<unsigned char>(c)] = c;
			if (c >= 'A' && c <= 'Z')
				tables[i][static_cast<unsigned char>(c - 'A' + 'a')] = c;
		}
	}
	return tables;
}

template<typename Column>
constexpr auto ColumnOf(Column ConsoleFacts::*column)
{
	std::array<Column, kConsoles.size()> values{};
	for (size_t i = 0; i < kConsoles.size(); i++)
		values[i] = kConsoles[i].*column;
	return values;
}

constexpr std::array kAllConsoles = ColumnOf(&ConsoleFacts::console);
constexpr std::array kNames = ColumnOf(&ConsoleFacts::name);

static_assert([] {
	for (size_t i = 0; i < kConsoles.size(); i++) {
		if (static_cast<size_t>(kConsoles[i].console) != i)
			return false;
	}
	return true;
}(), "the table is in the order of the Console values");

}  // namespace

constinit const std::array<ConsoleFacts, 5> kConsoleTable = kConsoles;
constinit const std::array<std::array<char, 256>, 5> kCodeLetterTables = LetterTables();

std::span<const Console> AllConsoles()
{
	return kAllConsoles;
}

std::span<const std::string_view> ConsoleNames()
{
	return kNames;
}

std::optional<Console> ConsoleNamed(std::string_view name)
{
	for (const ConsoleFacts& facts : kConsoles) {
		if (facts.name == name)
			return facts.console;
	}
	return std::nullopt;
}
