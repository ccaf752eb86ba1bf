// The five consoles of a Game Genie and what their printed codes are made of: the name the
// command takes, the name people read, and the letters of a code.
#ifndef FORMS_CONSOLE_H
#define FORMS_CONSOLE_H

#include <array>
#include <optional>
#include <string_view>

enum class Console { Nes, Snes, Genesis, GameBoy, GameGear };

// The digits of a patch in the order of their values, upper case: also the letters of a Game Boy
// and a Game Gear code.
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The console of a command-line name ("nes", "snes", "genesis", "gb", "gg"), or none.
std::optional<Console> ConsoleNamed(std::string_view name);
// "nes", "snes", "genesis", "gb", "gg".
std::string_view ConsoleName(Console console);
// "NES", "SNES", "Genesis", "Game Boy", "Game Gear".
std::string_view ConsoleTitle(Console console);
// The letters of the console's codes in the order of their values.
std::string_view CodeAlphabet(Console console);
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
// The console's code lengths in letters: NES 6 or 8, SNES and Genesis 8, Game Boy and Game Gear
// 6 or 9. The second is 0 where there is one length.
struct CodeLengths {
	int shorter;
	int longer;
};
// The lengths and the dash places of each console, looked up several times for every item, so
// inline.
extern const std::array<CodeLengths, 5> kCodeLengthTables;
extern const std::array<std::string_view, 5> kDashPlaceTables;

inline CodeLengths CodeLengthsOf(Console console)
{
	return kCodeLengthTables[static_cast<size_t>(console)];
}
// The letter counts after which a printed code has a dash, as characters: "\4" for SNES and
// Genesis, "\3\6" for the Game Boy and the Game Gear (a six-letter code ends at the second),
// none for NES.
inline std::string_view DashPlaces(Console console)
{
	return kDashPlaceTables[static_cast<size_t>(console)];
}

#endif  // FORMS_CONSOLE_H
