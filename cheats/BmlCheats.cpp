// SPDX-License-Identifier: MIT
#include "BmlCheats.h"

#include <algorithm>

#include "CheatText.h"
#include "PartEffect.h"
#include "TextScan.h"
#include "WriteRules.h"

namespace {

// Turns indented cheat text into entries and writes entries back as such text. Reading goes line
// by line: NodeOf splits a line into name and value, an unindented "cheat" opens an entry, and
// deeper lines go through TakeChild into it. Text that belongs to no cheat gathers until the next
// entry takes it as leading text or the file as trailing text. Writing puts an entry's kept bytes
// back where it can, and otherwise builds codes from its effects.
bool IsNameCharacter(char c)
{
	return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
		c == '.';
}

size_t Depth(std::string_view line)
{
	size_t depth = 0;
	while (depth < line.size() && (line[depth] == ' ' || line[depth] == '\t'))
		depth++;
	return depth;
}

bool IsSkipped(std::string_view line)
{
	std::string_view text = line.substr(Depth(line));
	return text.empty() || text.starts_with("//");
}

struct BmlNode {
	std::string_view name;
	std::string_view value;
};

// The node of one line: its name and, after ':', its value trimmed, or after '=' its value up to
// a blank (in quotes: up to the closing quote).
std::optional<BmlNode> NodeOf(std::string_view text)
{
	// The name has to start at the first character, so callers strip the indentation first; an
	// indented line gives no node.
	size_t length = 0;
	while (length < text.size() && IsNameCharacter(text[length]))
		length++;
	if (length == 0)
		return std::nullopt;
	BmlNode node{text.substr(0, length), {}};
	std::string_view rest = text.substr(length);
	if (rest.starts_with(':')) {
		node.value = Trimmed(rest.substr(1));
	} else if (rest.starts_with("=\"")) {
		size_t close = rest.find('"', 2);
		if (close == std::string_view::npos)
			return std::nullopt;
		node.value = rest.substr(2, close - 2);
	} else if (rest.starts_with('=')) {
		// The count is the blank's place less one, for the '=' itself: in "=abc def" the blank is
		// at 4, so three characters are taken, "abc".
		node.value = rest.substr(1,
			rest.find(' ') == std::string_view::npos ? std::string_view::npos : rest.find(' ') - 1);
	} else if (!Trimmed(rest).empty() && !rest.starts_with(' ')) {
		// A bare name, or one followed by a blank, is a node with an empty value; any other
		// character right after the name makes the line no node.
		return std::nullopt;
	}
	return node;
}

std::vector<std::string> CodesOf(std::string_view code)
{
	std::vector<std::string> parts;
	while (true) {
		size_t plus = code.find('+');
		std::string_view part = Trimmed(code.substr(0, plus));
		// Empty pieces between plus signs are dropped. A piece that is no decoded code stays as
		// written, so "7e0dbe=09+DD62-6DAD" gives "7E0DBE:09" and "DD62-6DAD".
		if (!part.empty())
			parts.emplace_back(PatchOfDecodedCode(part).value_or(std::string(part)));
		if (plus == std::string_view::npos)
			return parts;
		code.remove_prefix(plus + 1);
	}
}

// A repeated name or code replaces the earlier one, and "enable" counts by its presence, whatever
// its value. Other names change nothing here, but their lines are already in the entry's source.
void TakeChild(CheatEntry& entry, const BmlNode& child)
{
	if (child.name == "name")
		entry.description = child.value;
	else if (child.name == "code")
		entry.parts = CodesOf(child.value);
	else if (child.name == "enable")
		entry.enabled = true;
}

std::string DecodedCode(Console console, const PartEffect& effect)
{
	int digits = AddressDigits(console);
	std::string code = HexDigits(effect.address, digits, false) + "=";
	if (effect.compare)
		code += HexDigits(*effect.compare, 2, false) + "?";
	return code + HexDigits(effect.value, 2, false);
}

}  // namespace

std::optional<std::string> PatchOfDecodedCode(std::string_view code)
{
	size_t equals = code.find('=');
	// The place of '=' is the number of address digits; a missing '=' fails this test as well.
	if (equals != 6 && equals != 4)
		return std::nullopt;
	std::string_view address = code.substr(0, equals);
	std::string_view rest = code.substr(equals + 1);
	size_t question = rest.find('?');
	std::string_view compare =
		question == std::string_view::npos ? std::string_view() : rest.substr(0, question);
	std::string_view value = question == std::string_view::npos ? rest : rest.substr(question + 1);
	// A '?' with nothing before it is refused because HexNumber takes no empty text, so below a
	// filled compare means that there was a '?'. A second '?' falls into the value and fails
	// there.
	if (!HexNumber(address) || !HexNumber(value) || value.size() != 2 ||
		(question != std::string_view::npos && (!HexNumber(compare) || compare.size() != 2)))
		return std::nullopt;
	std::string patch;
	for (char c : address)
		patch += UpperCase(c);
	// The compare value changes sides: "7e0dbe=05?09" becomes "7E0DBE?05:09".
	if (!compare.empty()) {
		patch += '?';
		for (char c : compare)
			patch += UpperCase(c);
	}
	patch += ':';
	for (char c : value)
		patch += UpperCase(c);
	return patch;
}

bool StartsWithBmlCheat(std::string_view bytes)
{
	TextLines lines(bytes.substr(0, 4096));
	TextLine line;
	while (lines.Next(line)) {
		if (IsSkipped(line.text))
			continue;
		std::optional<BmlNode> node = NodeOf(line.text);
		// The first line that is neither blank nor a comment decides, so the loop never goes past
		// it.
		return Depth(line.text) == 0 && node && node->name == "cheat";
	}
	return false;
}

bool ReadBmlCheats(std::string_view bytes, CheatFile& file, std::string& error)
{
	std::string pending;
	CheatEntry* entry = nullptr;  // the cheat whose lines these are, while they are deeper
	TextLines lines(bytes);
	TextLine line;
	// This ends both at the end of the text and at a line that is too long. Only error tells them
	// apart, so it must be empty when the reader is called.
	while (lines.NextOfCheats(line, error)) {
		// Once a cheat is open, blank and comment lines join its source, even those that stand
		// just before the next cheat.
		if (IsSkipped(line.text)) {
			(entry ? entry->source : pending) += line.bytes;
			continue;
		}
		size_t depth = Depth(line.text);
		std::optional<BmlNode> node = NodeOf(line.text.substr(depth));
		if (!node) {
			error = LineFault(line.number, "not a BML node");
			return false;
		}
		if (depth > 0) {
			if (entry) {
				entry->source += line.bytes;
				TakeChild(*entry, *node);
			} else {
				pending += line.bytes;
			}
			continue;
		}
		// Another top-level node closes the cheat, so that its own children go to the pending text
		// and not into the cheat before it.
		if (node->name != "cheat") {
			entry = nullptr;
			pending += line.bytes;
			continue;
		}
		// Adding an entry may move the others in memory, so the old pointer must not be used after
		// this call; it is replaced at once.
		entry = &StartEntry(file, line, pending);
	}
	file.trailing = std::move(pending);
	return error.empty();
}

void WriteBmlCheats(const CheatFile& file, CheatFormat format, std::string_view formatName,
	std::vector<Console> consoles, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == format;
	// Remembers what out held before, so that undoing an empty list removes only what this call
	// added.
	size_t start = out.size();
	bool wroteCheat = false;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		if (PutKept(file, i, format, out)) {
			wroteCheat = true;
			continue;
		}
		std::optional<Console> console = ConsoleToConvert(file, entryLosses);
		if (!console)
			continue;
		if (std::find(consoles.begin(), consoles.end(), *console) == consoles.end()) {
			entryLosses.LeaveOut(std::string(formatName) + " holds no " +
				std::string(ConsoleTitle(*console)) + " cheats");
			continue;
		}
		std::optional<std::vector<PartEffect>> effects =
			EffectsOfParts(*console, entry, formatName, entryLosses);
		if (!effects)
			continue;
		std::string code;
		// Joins the codes with '+', the sign at which CodesOf splits them again.
		for (const PartEffect& effect : *effects) {
			if (!code.empty())
				code += '+';
			code += DecodedCode(*console, effect);
		}
		std::string_view name = Trimmed(entry.description);
		if (name.size() != entry.description.size())
			entryLosses.Note("its description loses the blanks at its ends, which BML trims");
		out += "cheat\n  name: ";
		out += Carried(name, "", ' ', "its description", formatName, entryLosses);
		out += "\n  code: " + code + "\n";
		if (entry.enabled)
			out += "  enable\n";
		// When the list is read again, this blank line becomes part of the source of the cheat
		// above it.
		out += "\n";
		wroteCheat = true;
	}
	// Trailing text may hold nodes of this layout, so it goes back only into the format it came
	// from.
	if (sameFormat)
		out += file.trailing;
	// Both emulators remove a file of no cheats; what is left of one is no cheat list.
	if (!wroteCheat)
		out.resize(start);
}
