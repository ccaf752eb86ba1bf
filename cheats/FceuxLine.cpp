// SPDX-License-Identifier: MIT
#include "FceuxLine.h"

#include "CheatText.h"

// Converts between a cheat line and its fields. Both ways keep the marks in the order S, C, ':',
// and the parsed name points into the given text, which must outlive it.
std::optional<FceuxLine> FceuxLineOf(std::string_view text)
{
	FceuxLine line;
	if (text.starts_with('S')) {
		line.substitute = true;
		text.remove_prefix(1);
	}
	bool compared = text.starts_with('C');
	if (compared)
		text.remove_prefix(1);
	if (text.starts_with(':')) {
		line.enabled = false;
		text.remove_prefix(1);
	}
	// With the marks gone, the fields have fixed places: "8000:05:Name" has its name at 8,
	// "8000:05:0a:Name" at 11. The size test comes first so that the colon tests stay in range.
	// Later colons belong to the name.
	size_t nameAt = compared ? 11 : 8;
	if (text.size() < nameAt || text[4] != ':' || text[7] != ':' || (compared && text[10] != ':'))
		return std::nullopt;
	std::optional<uint32_t> address = HexNumber(text.substr(0, 4));
	std::optional<uint32_t> value = HexNumber(text.substr(5, 2));
	std::optional<uint32_t> compare =
		compared ? HexNumber(text.substr(8, 2)) : std::optional<uint32_t>(0);
	if (!address || !value || !compare)
		return std::nullopt;
	line.address = *address;
	line.value = *value;
	if (compared)
		line.compare = compare;
	line.name = text.substr(nameAt);
	return line;
}

std::string FceuxLineText(const FceuxLine& line)
{
	std::string text;
	if (line.substitute)
		text += 'S';
	if (line.compare)
		text += 'C';
	if (!line.enabled)
		text += ':';
	text += HexDigits(line.address, 4, false) + ":" + HexDigits(line.value, 2, false) + ":";
	if (line.compare)
		text += HexDigits(*line.compare, 2, false) + ":";
	text += line.name;
	return text + "\n";
}
