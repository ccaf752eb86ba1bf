#include "Console.h"

#include <utility>

namespace {

template<CString (*Function)(CString, bool), bool kGameGear>
CString ForConsole(CString text)
{
	return Function(std::move(text), kGameGear);
}

constexpr HexLayout kFourDigitsShort{4, 0, 0, 2};
constexpr HexLayout kNesLong{4, 2, 0, 2};
constexpr HexLayout kGameBoyLong{4, 2, 1, 2};
constexpr HexLayout kSnes{6, 0, 0, 2};
constexpr HexLayout kGenesis{6, 0, 0, 4};
constexpr PatchShape kFourDigitPatch{4, 2, true, "AAAA:VV or AAAA?CC:VV"};

constexpr std::array<ConsoleFacts, 5> kConsoles = {
	ConsoleFacts{
		.console = Console::Nes,
		.name = "nes",
		.title = "NES",
		.libretroSystems = {"Nintendo - Nintendo Entertainment System"},
		.alphabet = "APZLGITYEOXUKSVN",
		.lengths = {6, 8},
		.dashPlaces = "",
		.patch = kFourDigitPatch,
		.printedAddressBits = 0x8000,
		.hex = {kFourDigitsShort, kNesLong},
		.codeToHex = {NES6GGtoHex, NES8GGtoHex},
		.hexToCode = {NES6HextoGG, NES8HextoGG},
	},
	ConsoleFacts{
		.console = Console::Snes,
		.name = "snes",
		.title = "SNES",
		.libretroSystems = {"Nintendo - Super Nintendo Entertainment System"},
		.alphabet = "DF4709156BC8A23E",
		.lengths = {8, 0},
		.dashPlaces = "\4",
		.patch = {6, 2, false, "AAAAAA:VV"},
		.hex = {kSnes, kSnes},
		.codeToHex = {SNESGGtoHex, SNESGGtoHex},
		.hexToCode = {SNESHextoGG, SNESHextoGG},
	},
	ConsoleFacts{
		.console = Console::Genesis,
		.name = "genesis",
		.title = "Genesis",
		.libretroSystems = {"Sega - Mega Drive - Genesis"},
		.alphabet = "ABCDEFGHJKLMNPRSTVWXYZ0123456789",
		.lengths = {8, 0},
		.dashPlaces = "\4",
		.patch = {6, 4, false, "AAAAAA:VVVV"},
		.hex = {kGenesis, kGenesis},
		.codeToHex = {GenGGtoHex, GenGGtoHex},
		.hexToCode = {GenHextoGG, GenHextoGG},
	},
	ConsoleFacts{
		.console = Console::GameBoy,
		.name = "gb",
		.title = "Game Boy",
		.libretroSystems = {"Nintendo - Game Boy", "Nintendo - Game Boy Color"},
		.alphabet = kHexDigits,
		.lengths = {6, 9},
		.dashPlaces = "\3\6",
		.patch = kFourDigitPatch,
		.lastAddress = "7FFF",
		.hex = {kFourDigitsShort, kGameBoyLong},
		.codeToHex = {ForConsole<GB6GGtoHex, false>, ForConsole<GB9GGtoHex, false>},
		.hexToCode = {ForConsole<GB6HextoGG, false>, ForConsole<GB9HextoGG, false>},
	},
	ConsoleFacts{
		.console = Console::GameGear,
		.name = "gg",
		.title = "Game Gear",
		.libretroSystems = {"Sega - Game Gear"},
		.alphabet = kHexDigits,
		.lengths = {6, 9},
		.dashPlaces = "\3\6",
		.patch = kFourDigitPatch,
		.lastAddress = "BFFF",
		// A sixth letter of 0 to 3 stands for C000 and up.
		.sixthLettersBeyondLast = "0123",
		.hex = {kFourDigitsShort, kGameBoyLong},
		.codeToHex = {ForConsole<GB6GGtoHex, true>, ForConsole<GB9GGtoHex, true>},
		.hexToCode = {ForConsole<GB6HextoGG, true>, ForConsole<GB9HextoGG, true>},
	},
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

static_assert(
	[] {
		for (size_t i = 0; i < kConsoles.size(); i++) {
			if (static_cast<size_t>(kConsoles[i].console) != i)
				return false;
		}
		return true;
	}(),
	"the table is in the order of the Console values");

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

std::optional<Console> ConsoleOfLibretroSystem(std::string_view system)
{
	for (const ConsoleFacts& facts : kConsoles) {
		for (std::string_view name : facts.libretroSystems) {
			if (!name.empty() && name == system)
				return facts.console;
		}
	}
	return std::nullopt;
}

std::optional<Console> ConsoleNamed(std::string_view name)
{
	for (const ConsoleFacts& facts : kConsoles) {
		if (facts.name == name)
			return facts.console;
	}
	return std::nullopt;
}
