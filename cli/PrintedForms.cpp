#include "PrintedForms.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsHexDigit(char c)
{
	return kHexDigits.find(c) != std::string_view::npos;
}

bool IsNes(Console console)
{
	return console == Console::Nes;
}

bool IsGameBoyFamily(Console console)
{
	return console == Console::GameBoy || console == Console::GameGear;
}

std::string Upper(std::string_view text)
{
	std::string upper(text);
	for (char& c : upper) {
		if (c >= 'a' && c <= 'z')
			c = static_cast<char>(c - 'a' + 'A');
	}
	return upper;
}

std::string CharacterName(char c)
{
	if (c == ' ')
		return "a blank";
	if (c == '\t')
		return "a tab";
	return std::string("'") + c + "'";
}

std::string Digits(size_t count)
{
	return std::to_string(count) + (count == 1 ? " digit" : " digits");
}

std::string Spaced(std::string_view letters)
{
	std::string spaced;
	for (char c : letters) {
		if (!spaced.empty())
			spaced += ' ';
		spaced += c;
	}
	return spaced;
}

std::string DashRule(Console console)
{
	std::string title(ConsoleTitle(console));
	if (IsNes(console))
		return "a " + title + " code has no dashes";
	if (IsGameBoyFamily(console))
		return "a dash stands only after the third and the sixth letter of a " + title + " code";
	return "a dash stands only after the fourth letter of a " + title + " code";
}

std::string LengthRule(Console console, size_t count)
{
	CodeLengths lengths = CodeLengthsOf(console);
	std::string rule = "a " + std::string(ConsoleTitle(console)) + " code has "
		+ std::to_string(lengths.shorter);
	if (lengths.longer != 0)
		rule += " or " + std::to_string(lengths.longer);
	return rule + " letters, not " + std::to_string(count);
}

bool IsCodeLength(Console console, size_t count)
{
	CodeLengths lengths = CodeLengthsOf(console);
	return count == static_cast<size_t>(lengths.shorter)
		|| (lengths.longer != 0 && count == static_cast<size_t>(lengths.longer));
}

struct PatchShape {
	size_t addressDigits;
	size_t valueDigits;
	bool compare;
	std::string_view written;
};

PatchShape PatchShapeOf(Console console)
{
	switch (console) {
		case Console::Snes:
			return {6, 2, false, "AAAAAA:VV"};
		case Console::Genesis:
			return {6, 4, false, "AAAAAA:VVVV"};
		default:
			return {4, 2, true, "AAAA:VV or AAAA?CC:VV"};
	}
}

// The highest address a patch of the console may name, where the console limits it.
std::string_view LastAddress(Console console)
{
	if (console == Console::GameBoy)
		return "7FFF";
	if (console == Console::GameGear)
		return "BFFF";
	return "";
}

std::string PatchText(const PrintedForm& form)
{
	std::string text = form.address;
	if (!form.compare.empty())
		text += "?" + form.compare;
	return text + ":" + form.value;
}

// The text with the typos that code lists are known for mended: the letter O for 0 and I or L
// for 1 where the alphabet has the digits and not the letters, '+' or blanks between the groups
// of a Game Boy or Game Gear code, dashes in the wrong place.
std::string Mended(Console console, std::string_view upper)
{
	bool patch = upper.find(':') != std::string_view::npos;
	std::string_view alphabet = patch ? kHexDigits : CodeAlphabet(console);
	std::string mended;
	for (char c : upper) {
		if (alphabet.find(c) == std::string_view::npos && (patch || !IsNes(console))) {
			if (c == 'O')
				c = '0';
			else if (c == 'I' || c == 'L')
				c = '1';
		}
		if (!patch && IsGameBoyFamily(console) && (c == '+' || c == ' ' || c == '\t'))
			c = '-';
		mended += c;
	}
	if (patch || mended.find('-') == std::string::npos)
		return mended;
	std::erase(mended, '-');
	return IsCodeLength(console, mended.size()) ? PrintedCode(console, mended) : mended;
}

PrintedForm Read(Console console, std::string_view given, bool withHints);

// "; did you mean '...'?" when mending the text gives a form of the console, or else nothing.
std::string Hint(Console console, std::string_view upper, bool withHints)
{
	if (!withHints)
		return "";
	std::string mended = Mended(console, upper);
	if (mended == upper)
		return "";
	PrintedForm form = Read(console, mended, false);
	switch (form.kind) {
		case FormKind::Code:
			return "; did you mean '" + PrintedCode(console, form.letters) + "'?";
		case FormKind::Patch:
			return "; did you mean '" + PatchText(form) + "'?";
		case FormKind::Ambiguous:
			return "; did you mean '" + mended.substr(0, 4) + "-" + mended.substr(4) + "' or '"
				+ mended.substr(0, 6) + ":" + mended.substr(6) + "'?";
		case FormKind::Bad:
			break;
	}
	return "";
}

PrintedForm Refused(std::string reason)
{
	PrintedForm form;
	form.reason = std::move(reason);
	return form;
}

PrintedForm ReadCode(Console console, std::string_view given, std::string_view upper,
	bool withHints)
{
	std::string_view alphabet = CodeAlphabet(console);
	std::string letters;
	bool dashOutOfPlace = false;
	size_t dashes = 0;
	std::string_view places = DashPlaces(console);
	size_t lastDashAfter = 0;
	for (size_t i = 0; i < upper.size(); i++) {
		char c = upper[i];
		if (c == '-') {
			size_t after = letters.size();
			bool placed = places.find(static_cast<char>(after)) != std::string_view::npos
				&& after > lastDashAfter;
			dashOutOfPlace = dashOutOfPlace || !placed;
			lastDashAfter = after;
			dashes++;
			continue;
		}
		if (alphabet.find(c) == std::string_view::npos) {
			return Refused(CharacterName(given[i]) + " (position "
				+ std::to_string(letters.size() + 1) + ") is not a " + std::string(ConsoleTitle(console))
				+ " code letter; they are " + Spaced(alphabet) + Hint(console, upper, withHints));
		}
		letters += c;
	}
	if (letters.empty())
		return Refused("there is no code");
	if (!IsCodeLength(console, letters.size()))
		return Refused(LengthRule(console, letters.size()) + Hint(console, upper, withHints));
	if (dashOutOfPlace || lastDashAfter >= letters.size())
		return Refused(DashRule(console) + Hint(console, upper, withHints));
	if (console == Console::Snes && dashes == 0) {
		PrintedForm ambiguous = Refused("write " + PrintedCode(console, letters)
			+ " for the Game Genie code, or " + letters.substr(0, 6) + ":" + letters.substr(6)
			+ " for the patch");
		ambiguous.kind = FormKind::Ambiguous;
		return ambiguous;
	}
	// The Game Gear's addresses end at BFFF: a sixth letter of 0 to 3 stands for C000 and up.
	if (console == Console::GameGear && letters[5] <= '3') {
		return Refused("its sixth letter '" + std::string(1, letters[5])
			+ "' gives an address above BFFF; Game Gear addresses are 0000-BFFF");
	}
	PrintedForm form;
	form.kind = FormKind::Code;
	form.letters = std::move(letters);
	return form;
}

PrintedForm ReadPatch(Console console, std::string_view given, std::string_view upper,
	bool withHints)
{
	PatchShape shape = PatchShapeOf(console);
	std::array<std::string, 3> fields;  // address, compare, value
	size_t field = 0;
	bool sawCompare = false;
	for (size_t i = 0; i < upper.size(); i++) {
		char c = upper[i];
		if (c == '?' && field == 0) {
			field = 1;
			sawCompare = true;
		} else if (c == ':' && field < 2) {
			field = 2;
		} else if (IsHexDigit(c)) {
			fields[field] += c;
		} else {
			return Refused(CharacterName(given[i]) + " (position " + std::to_string(i + 1)
				+ ") is not a hexadecimal digit" + Hint(console, upper, withHints));
		}
	}
	std::string rule = "a " + std::string(ConsoleTitle(console)) + " patch is "
		+ std::string(shape.written);
	const auto& [address, compare, value] = fields;
	if (address.size() != shape.addressDigits)
		return Refused("the address has " + Digits(address.size()) + "; " + rule);
	if (sawCompare && !shape.compare) {
		return Refused("a " + std::string(ConsoleTitle(console)) + " patch has no compare value; it is "
			+ std::string(shape.written));
	}
	if (sawCompare && compare.size() != 2)
		return Refused("the compare value has " + Digits(compare.size()) + "; " + rule);
	if (value.size() != shape.valueDigits)
		return Refused("the value has " + Digits(value.size()) + "; " + rule);
	std::string_view last = LastAddress(console);
	if (!last.empty() && address > last) {
		return Refused("address " + address + " is above " + std::string(last) + "; "
			+ std::string(ConsoleTitle(console)) + " addresses are 0000-" + std::string(last));
	}
	PrintedForm form;
	form.kind = FormKind::Patch;
	form.address = address;
	form.compare = compare;
	form.value = value;
	return form;
}

PrintedForm Read(Console console, std::string_view given, bool withHints)
{
	std::string upper = Upper(given);
	if (upper.find(':') != std::string::npos)
		return ReadPatch(console, given, upper, withHints);
	return ReadCode(console, given, upper, withHints);
}

}  // namespace

PrintedForm ReadPrintedForm(Console console, std::string_view part)
{
	return Read(console, part, true);
}

std::string PrintedCode(Console console, std::string_view letters)
{
	std::string printed;
	std::string_view places = DashPlaces(console);
	for (size_t i = 0; i < letters.size(); i++) {
		if (i > 0 && places.find(static_cast<char>(i)) != std::string_view::npos)
			printed += '-';
		printed += letters[i];
	}
	return printed;
}

std::string PrintedPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value)
{
	std::string printed(address);
	// NES codes patch the cartridge's space at 8000-FFFF, which is what raw cheats name.
	if (IsNes(console) && !printed.empty()) {
		int digit = static_cast<int>(kHexDigits.find(printed[0]));
		printed[0] = kHexDigits[(digit | 8) & 15];
	}
	if (!compare.empty()) {
		printed += '?';
		printed += compare;
	}
	printed += ':';
	printed += value;
	return printed;
}
