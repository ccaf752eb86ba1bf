#include "Console.h"

#include <array>

namespace {

struct ConsoleFacts {
	Console console;
	std::string_view name;
	std::string_view title;
	std::string_view alphabet;
	CodeLengths lengths;
	std::string_view dashPlaces;
};

constexpr std::array kConsoles = {
	ConsoleFacts{Console::Nes, "nes", "NES", "APZLGITYEOXUKSVN", {6, 8}, ""},
	ConsoleFacts{Console::Snes, "snes", "SNES", "DF4709156BC8A23E", {8, 0}, "\4"},
	ConsoleFacts{Console::Genesis, "genesis", "Genesis", "ABCDEFGHJKLMNPRSTVWXYZ0123456789", {8, 0},
		"\4"},
	ConsoleFacts{Console::GameBoy, "gb", "Game Boy", kHexDigits, {6, 9}, "\3\6"},
	ConsoleFacts{Console::GameGear, "gg", "Game Gear", kHexDigits, {6, 9}, "\3\6"},
};

const ConsoleFacts& FactsOf(Console console)
{
	return kConsoles[static_cast<size_t>(console)];
}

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

}  // namespace

constinit const std::array<std::array<char, 256>, 5> kCodeLetterTables = LetterTables();
constinit const std::array<CodeLengths, 5> kCodeLengthTables = ColumnOf(&ConsoleFacts::lengths);
constinit const std::array<std::string_view, 5> kDashPlaceTables =
	ColumnOf(&ConsoleFacts::dashPlaces);

std::optional<Console> ConsoleNamed(std::string_view name)
{
	for (const ConsoleFacts& facts : kConsoles) {
		if (facts.name == name)
			return facts.console;
	}
	return std::nullopt;
}

std::string_view ConsoleName(Console console)
{
	return FactsOf(console).name;
}

std::string_view ConsoleTitle(Console console)
{
	return FactsOf(console).title;
}

std::string_view CodeAlphabet(Console console)
{
	return FactsOf(console).alphabet;
}
