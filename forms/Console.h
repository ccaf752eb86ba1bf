// SPDX-License-Identifier: MIT
// The five consoles of a Game Genie and every fact of theirs that reading, printing and converting
// their codes and patches needs, in one table: a new console is a new row.
#ifndef FORMS_CONSOLE_H
#define FORMS_CONSOLE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ConverterCore.h"

enum class Console { Nes, Snes, Genesis, GameBoy, GameGear };

// The digits of a patch in the order of their values, upper case: also the letters of a Game Boy
// and a Game Gear code.
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The console's code lengths in letters: NES 6 or 8, SNES and Genesis 8, Game Boy and Game Gear
// 6 or 9. The second is 0 where there is one length.
struct CodeLengths {
	int shorter;
	int longer;
};

// A patch as code lists print it: the digits of its address and its value, and whether it may
// have a compare value ("AAAA?CC:VV").
struct PatchShape {
	size_t addressDigits;
	size_t valueDigits;
	bool compare;
	std::string_view written;  // "AAAA:VV or AAAA?CC:VV"
};

// Where the library's hexadecimal text of one code length holds the address, the compare value,
// the XOR digit (the Game Boy's, which keeps a nine-letter code's eighth letter) and the value.
struct HexLayout {
	size_t addressDigits;
	size_t compareDigits;
	size_t xorDigits;
	size_t valueDigits;
};

// What lies at an address of the console's memory: the cartridge's ROM, the only memory a Game
// Genie patches, RAM, which other devices write, or something else (registers, expansion).
enum class MemoryKind { Rom, Ram, Other };

// One stretch of a console's memory map: the addresses from first to last of every bank from
// firstBank to lastBank (a bank is an address's bits above 16; a console of 16-bit addresses has
// bank 0 only).
struct MemoryRegion {
	uint8_t firstBank;
	uint8_t lastBank;
	uint16_t first;
	uint16_t last;
	MemoryKind kind;
	std::string_view name;  // what an address there is: "RAM", "save RAM", "a register"
	// An address here is more likely a ROM address printed without the bits the console's printed
	// addresses set (the NES's bit 15) than a write of its own.
	bool likelyUnprintedRom = false;
};

// One conversion of the library, bound to the console.
using Conversion = CString (*)(CString text);

struct ConsoleFacts {
	Console console;
	std::string_view name;   // on the command line: "nes"
	std::string_view title;  // for people: "NES"
	// The systems of the libretro database whose cheats are this console's, as its folders are
	// named: "Nintendo - Nintendo Entertainment System".
	std::array<std::string_view, 2> libretroSystems;
	std::string_view alphabet;  // the code letters in the order of their values
	CodeLengths lengths;
	// The letter counts after which a printed code has a dash, as characters: "\4" for SNES and
	// Genesis, "\3\6" for the Game Boy and the Game Gear (a six-letter code ends at the second).
	std::string_view dashPlaces;
	PatchShape patch;
	// The highest address a patch may name, where the console limits it, else empty.
	std::string_view lastAddress = {};
	// The letters that a code's sixth letter may not be, as they stand for an address above
	// lastAddress.
	std::string_view sixthLettersBeyondLast = {};
	// The address bits that a printed patch sets on the library's address: the NES's cartridge
	// space is 8000-FFFF, which the library names without bit 15.
	uint32_t printedAddressBits = 0;
	// The whole address space, every address in exactly one region.
	std::span<const MemoryRegion> memory;
	// Where the ROM is, after "a Game Genie code only patches ROM": "at 8000-FFFF".
	std::string_view romAddresses;
	// The device whose codes are writes to RAM: "Pro Action Replay".
	std::string_view ramWriter;
	// The code letter whose value tells the code's length, and the letters of that place which
	// stand for the longer length; empty where the code says nothing of its length.
	size_t lengthLetterAt = 0;
	std::string_view longerLengthLetters = {};
	// Indexed by "the code has the longer length" (or the patch a compare value).
	std::array<HexLayout, 2> hex;
	std::array<Conversion, 2> codeToHex;
	std::array<Conversion, 2> hexToCode;
};

// The table, in the order of Console's values; read for every item, so looked up inline.
extern const std::array<ConsoleFacts, 5> kConsoleTable;

inline const ConsoleFacts& FactsOf(Console console)
{
	return kConsoleTable[static_cast<size_t>(console)];
}

// Every console, in the table's order.
std::span<const Console> AllConsoles();
// "nes", "snes", "genesis", "gb", "gg".
std::span<const std::string_view> ConsoleNames();

// The console of a command-line name, or none.
std::optional<Console> ConsoleNamed(std::string_view name);
// The console of a libretro database system name, or none.
std::optional<Console> ConsoleOfLibretroSystem(std::string_view system);

inline std::string_view ConsoleName(Console console)
{
	return FactsOf(console).name;
}

inline std::string_view ConsoleTitle(Console console)
{
	return FactsOf(console).title;
}

inline std::string_view CodeAlphabet(Console console)
{
	return FactsOf(console).alphabet;
}

// For each console and character, the code letter that the character stands for in either case,
// or 0; read once per character of every item, so looked up inline.
extern const std::array<std::array<char, 256>, 5> kCodeLetterTables;

// The console's code letter that c stands for, upper or lower case, or 0 when it is none.
inline char CodeLetterOf(Console console, char c)
{
	return kCodeLetterTables[static_cast<size_t>(console)][static_cast<unsigned char>(c)];
}

// Whether c is one of the console's code letters (upper case only).
inline bool IsCodeLetter(Console console, char c)
{
	return c != '\0' && CodeLetterOf(console, c) == c;
}

inline CodeLengths CodeLengthsOf(Console console)
{
	return FactsOf(console).lengths;
}

inline std::string_view DashPlaces(Console console)
{
	return FactsOf(console).dashPlaces;
}

// Whether a code is printed in three groups ("00A-17B-C49"), which code lists are known to join
// with '+' or blanks by mistake.
inline bool HasThreeCodeGroups(Console console)
{
	return DashPlaces(console).size() > 1;
}

#endif  // FORMS_CONSOLE_H
