// SPDX-License-Identifier: MIT
#include "Console.h"

#include <utility>

namespace {

// Fits a library conversion that takes a console flag to the one-argument Conversion type. The
// flag is a template argument, so each pairing is a plain function whose address the constant
// table can hold, and the Game Boy and the Game Gear share the same four conversions.
template<CString (*Function)(CString, bool), bool kGameGear>
CString ForConsole(CString text)
{
	return Function(std::move(text), kGameGear);
}

// The digit counts follow HexLayout's order: address, compare value, XOR digit, value. This one
// describes six digits, 4 + 2, and serves the short codes of three consoles.
constexpr HexLayout kFourDigitsShort{4, 0, 0, 2};
constexpr HexLayout kNesLong{4, 2, 0, 2};
// One digit more than the NES's long form, 4 + 2 + 1 + 2 = 9, for the XOR digit.
constexpr HexLayout kGameBoyLong{4, 2, 1, 2};
constexpr HexLayout kSnes{6, 0, 0, 2};
// A Genesis patch replaces a 16-bit word, hence four value digits where the others have two.
constexpr HexLayout kGenesis{6, 0, 0, 4};
constexpr PatchShape kFourDigitPatch{4, 2, true, "AAAA:VV or AAAA?CC:VV"};

// The memory maps. NES: 2 KiB of RAM and its mirrors, the PPU, APU and expansion registers, the
// cartridge's save RAM, and PRG ROM at 8000-FFFF.
constexpr std::array kNesMemory = {
	MemoryRegion{0, 0, 0x0000, 0x07FF, MemoryKind::Ram, "RAM"},
	MemoryRegion{0, 0, 0x0800, 0x1FFF, MemoryKind::Ram, "mirrored RAM", true},
	MemoryRegion{0, 0, 0x2000, 0x5FFF, MemoryKind::Other, "a register", true},
	MemoryRegion{0, 0, 0x6000, 0x7FFF, MemoryKind::Ram, "save RAM", true},
	MemoryRegion{0, 0, 0x8000, 0xFFFF, MemoryKind::Rom, "ROM"},
};

// SNES: work RAM in banks 7E and 7F, mirrored with the registers into the low 6000 bytes of the
// system banks; everything else is ROM in the LoROM or the HiROM layout.
constexpr std::array kSnesMemory = {
	MemoryRegion{0x7E, 0x7F, 0x0000, 0xFFFF, MemoryKind::Ram, "work RAM"},
	MemoryRegion{0x00, 0x3F, 0x0000, 0x1FFF, MemoryKind::Ram, "mirrored work RAM"},
	MemoryRegion{0x80, 0xBF, 0x0000, 0x1FFF, MemoryKind::Ram, "mirrored work RAM"},
	MemoryRegion{0x00, 0x3F, 0x2000, 0x5FFF, MemoryKind::Other, "a register"},
	MemoryRegion{0x80, 0xBF, 0x2000, 0x5FFF, MemoryKind::Other, "a register"},
	MemoryRegion{0x00, 0x3F, 0x6000, 0xFFFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0x40, 0x7D, 0x0000, 0xFFFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0x80, 0xBF, 0x6000, 0xFFFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0xC0, 0xFF, 0x0000, 0xFFFF, MemoryKind::Rom, "ROM"},
};

// Genesis: cartridge ROM up to 3FFFFF, RAM (64 KiB, mirrored) from E00000, registers and
// expansion between.
constexpr std::array kGenesisMemory = {
	MemoryRegion{0x00, 0x3F, 0x0000, 0xFFFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0x40, 0xDF, 0x0000, 0xFFFF, MemoryKind::Other, "a register or expansion address"},
	MemoryRegion{0xE0, 0xFF, 0x0000, 0xFFFF, MemoryKind::Ram, "RAM"},
};

// Game Boy: ROM up to 7FFF, then video RAM, the cartridge's save RAM, work RAM and its echo,
// sprite memory and the registers, high RAM.
constexpr std::array kGameBoyMemory = {
	MemoryRegion{0, 0, 0x0000, 0x7FFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0, 0, 0x8000, 0x9FFF, MemoryKind::Ram, "video RAM"},
	MemoryRegion{0, 0, 0xA000, 0xBFFF, MemoryKind::Ram, "save RAM"},
	MemoryRegion{0, 0, 0xC000, 0xFDFF, MemoryKind::Ram, "work RAM"},
	MemoryRegion{0, 0, 0xFE00, 0xFF7F, MemoryKind::Other, "sprite memory or a register"},
	MemoryRegion{0, 0, 0xFF80, 0xFFFE, MemoryKind::Ram, "high RAM"},
	MemoryRegion{0, 0, 0xFFFF, 0xFFFF, MemoryKind::Other, "a register"},
};

// Game Gear: the cartridge's three ROM slots up to BFFF, then RAM and its mirror.
constexpr std::array kGameGearMemory = {
	MemoryRegion{0, 0, 0x0000, 0xBFFF, MemoryKind::Rom, "ROM"},
	MemoryRegion{0, 0, 0xC000, 0xFFFF, MemoryKind::Ram, "RAM"},
};

// Rows must stand in the order of Console's values, as FactsOf indexes by them. A field a row
// leaves out takes its default, such as no lastAddress. Where a console has one code length, both
// slots of hex, codeToHex and hexToCode hold the same entry, so either index works. The NES's
// longerLengthLetters are the last eight of its alphabet, values 8 to 15, so the top bit of that
// letter's value tells the length. Its printedAddressBits turn the library's 1234 into the printed
// 9234.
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
		.memory = kNesMemory,
		.romAddresses = "at 8000-FFFF",
		.ramWriter = "Pro Action Replay",
		.lengthLetterAt = 2,
		.longerLengthLetters = "EOXUKSVN",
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
		.memory = kSnesMemory,
		.romAddresses = "outside 7E0000-7FFFFF and 0000-5FFF of banks 00-3F and 80-BF",
		.ramWriter = "Pro Action Replay",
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
		.memory = kGenesisMemory,
		.romAddresses = "at 000000-3FFFFF",
		.ramWriter = "Pro Action Replay",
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
		.memory = kGameBoyMemory,
		.romAddresses = "at 0000-7FFF",
		.ramWriter = "GameShark",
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
		.memory = kGameGearMemory,
		.romAddresses = "at 0000-BFFF",
		.ramWriter = "Action Replay",
		.hex = {kFourDigitsShort, kGameBoyLong},
		.codeToHex = {ForConsole<GB6GGtoHex, true>, ForConsole<GB9GGtoHex, true>},
		.hexToCode = {ForConsole<GB6HextoGG, true>, ForConsole<GB9HextoGG, true>},
	},
};

// Builds, at compile time, one 256-entry table per console from its alphabet, so that CodeLetterOf
// is a single lookup. Both cases lead to the upper-case letter: for the NES, 'p' and 'P' give 'P',
// while 'B', which is not in its alphabet, gives 0.
constexpr std::array<std::array<char, 256>, kConsoles.size()> LetterTables()
{
	// The braces zero every entry, and 0 is what CodeLetterOf returns for a character that is no
	// code letter.
	std::array<std::array<char, 256>, kConsoles.size()> tables{};
	for (size_t i = 0; i < kConsoles.size(); i++) {
		for (char c : kConsoles[i].alphabet) {
			// A plain char may be signed, so it is made unsigned before it serves as an index;
			// CodeLetterOf does the same.
			tables[i][static_cast<unsigned char>(c)] = c;
			// Digits have no lower case and must be left out: '0' - 'A' + 'a' is 'P', so without
			// this test 'P' would be read as '0' on the Game Boy.
			if (c >= 'A' && c <= 'Z')
				tables[i][static_cast<unsigned char>(c - 'A' + 'a')] = c;
		}
	}
	return tables;
}

// Copies one field of every row into an array of its own, in table order. The rows hold that field
// far apart, while a span needs its elements side by side.
template<typename Column>
constexpr auto ColumnOf(Column ConsoleFacts::*column)
{
	std::array<Column, kConsoles.size()> values{};
	for (size_t i = 0; i < kConsoles.size(); i++)
		values[i] = kConsoles[i].*column;
	return values;
}

// These arrays have static storage, so the spans that AllConsoles and ConsoleNames return stay
// valid for the whole run.
constexpr std::array kAllConsoles = ColumnOf(&ConsoleFacts::console);
constexpr std::array kNames = ColumnOf(&ConsoleFacts::name);

// Stops the build when a row is out of place, since FactsOf would otherwise quietly return another
// console's facts. A missing last row is caught too: the array keeps five elements, the fifth is
// then zeroed, and its console reads as Nes, 0 instead of 4.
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

// The table as other source files see it. constinit guarantees that it is filled before any code
// runs, so the initialiser of a global elsewhere can already read it. The copied rows still point
// to the memory maps above.
constinit const std::array<ConsoleFacts, 5> kConsoleTable = kConsoles;
// Indexed by Console value, then by character; its order is that of kConsoles, which the assertion
// above has checked.
constinit const std::array<std::array<char, 256>, 5> kCodeLetterTables = LetterTables();

std::span<const Console> AllConsoles()
{
	return kAllConsoles;
}

std::span<const std::string_view> ConsoleNames()
{
	return kNames;
}

// The whole name must match, including case. A row may list two systems, so "Nintendo - Game Boy"
// and "Nintendo - Game Boy Color" both give GameBoy.
std::optional<Console> ConsoleOfLibretroSystem(std::string_view system)
{
	for (const ConsoleFacts& facts : kConsoles) {
		for (std::string_view name : facts.libretroSystems) {
			// Rows with a single system have an empty second name. Without the first test an empty
			// system would match the NES row's unused slot.
			if (!name.empty() && name == system)
				return facts.console;
		}
	}
	return std::nullopt;
}

// Compares with the short name only, case included: "gb" gives GameBoy, while "GB" and the title
// "Game Boy" give none.
std::optional<Console> ConsoleNamed(std::string_view name)
{
	for (const ConsoleFacts& facts : kConsoles) {
		if (facts.name == name)
			return facts.console;
	}
	return std::nullopt;
}
