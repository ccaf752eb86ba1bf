/*
 * Turns a typed code or patch into its checked fields, and turns letters or fields back into
 * printed text. Read() upper-cases the text and lets a colon decide: with one the text is read as
 * a patch, without one as a code. Both readers set the kind last, or go through Refuse(), which
 * empties the fields and leaves a reason. A refusal may end in a hint, for which the text is
 * mended and read a second time with hints off, so the two readings cannot call each other without
 * end.
 */
#include "PrintedForms.h"

#include <algorithm>
#include <array>

namespace {

// The index of a digit is its value, which PrintPatch() uses in both directions.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Takes upper case only, so text must go through Upper() first.
bool IsHexDigit(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool IsNes(Console console)
{
	return console == Console::Nes;
}

bool IsGameBoyFamily(Console console)
{
	return console == Console::GameBoy || console == Console::GameGear;
}

// Changes ASCII letters only and keeps the length, so an index into the result is also an index
// into the typed text. The readers depend on that to quote a character as it was typed.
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

// A longer length of 0 means that the console has one length. Without the test for 0, an empty
// text would pass as a code there, and Mended() can ask about one after it erases the dashes of
// "---".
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

// Consoles not named here, the NES among them, get four address digits and may have a compare
// value.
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

// Keeps the address as it was read, unlike PrintPatch(), which raises NES addresses to 8000 and
// up.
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
	// A colon selects hexadecimal digits as the alphabet, so "7E0O10:01" becomes "7E0010:01".
	bool patch = upper.find(':') != std::string_view::npos;
	std::string mended;
	for (char c : upper) {
		bool isLetter = patch ? IsHexDigit(c) : IsCodeLetter(console, c);
		if (!isLetter && (patch || !IsNes(console))) {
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
	// The dashes are taken out and set anew: Game Boy "00A1-7B" becomes "00A17B", then "00A-17B".
	// With a wrong number of letters there is no right place for them, and the text stays without.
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
	// Unchanged text would only be refused again, so the second reading is skipped.
	if (mended == upper)
		return "";
	PrintedForm form = Read(console, mended, false);
	switch (form.kind) {
		case FormKind::Code:
			return "; did you mean '" + PrintedCode(console, form.letters) + "'?";
		case FormKind::Patch:
			return "; did you mean '" + PatchText(form) + "'?";
		case FormKind::Ambiguous:
			// This kind comes only from SNES text without dashes, so mended can be cut by
			// position: "DD62O4AF" is offered as 'DD62-04AF' or 'DD6204:AF'.
			return "; did you mean '" + mended.substr(0, 4) + "-" + mended.substr(4) + "' or '"
				+ mended.substr(0, 6) + ":" + mended.substr(6) + "'?";
		case FormKind::Bad:
			break;
	}
	return "";
}

// The readers may have filled some fields before they find a fault, so all are emptied here. The
// reason is passed by value and is complete before the clearing, which lets callers build it from
// those same fields.
void Refuse(PrintedForm& form, std::string reason)
{
	form.kind = FormKind::Bad;
	form.letters.clear();
	form.address.clear();
	form.compare.clear();
	form.value.clear();
	form.reason = std::move(reason);
}

void ReadCode(Console console, std::string_view given, std::string_view upper, bool withHints,
	PrintedForm& form)
{
	// Counts letters without dashes, and so does the position in the message: in "00A-1?" the '?'
	// is at position 5.
	size_t count = 0;
	bool dashOutOfPlace = false;
	size_t dashes = 0;
	std::string_view places = DashPlaces(console);
	size_t lastDashAfter = 0;
	for (size_t i = 0; i < upper.size(); i++) {
		char c = upper[i];
		if (c == '-') {
			// The places are stored as character values, not as printed digits. The second test
			// refuses a doubled dash, as in "00A--17B", where the count is still 3 at the second
			// one.
			bool placed = places.find(static_cast<char>(count)) != std::string_view::npos
				&& count > lastDashAfter;
			// Only noted for now, so that a wrong letter or a wrong length is reported before a
			// misplaced dash.
			dashOutOfPlace = dashOutOfPlace || !placed;
			lastDashAfter = count;
			dashes++;
		} else if (IsCodeLetter(console, c)) {
			count++;
		} else {
			return Refuse(form, CharacterName(given[i]) + " (position " + std::to_string(count + 1)
				+ ") is not a " + std::string(ConsoleTitle(console)) + " code letter; they are "
				+ Spaced(CodeAlphabet(console)) + Hint(console, upper, withHints));
		}
	}
	if (count == 0)
		return Refuse(form, "there is no code");
	if (!IsCodeLength(console, count))
		return Refuse(form, LengthRule(console, count) + Hint(console, upper, withHints));
	// A dash after the last letter can be in a permitted place, as in "00A-17B-", and is caught by
	// the second test. Missing dashes are accepted.
	if (dashOutOfPlace || lastDashAfter >= count)
		return Refuse(form, DashRule(console) + Hint(console, upper, withHints));
	std::string& letters = form.letters;
	// Each character was either a dash or a counted letter, so the copy below fills exactly this
	// size.
	letters.resize(count);
	std::remove_copy(upper.begin(), upper.end(), letters.begin(), '-');
	// Without a dash the text could be a code or an address and value run together: "7E001001" may
	// mean 7E00-1001 or 7E0010:01.
	if (console == Console::Snes && dashes == 0) {
		Refuse(form, "write " + PrintedCode(console, letters) + " for the Game Genie code, or "
			+ letters.substr(0, 6) + ":" + letters.substr(6) + " for the patch");
		// Must follow Refuse(), which sets the kind to Bad.
		form.kind = FormKind::Ambiguous;
		return;
	}
	// The Game Gear's addresses end at BFFF: a sixth letter of 0 to 3 stands for C000 and up.
	if (console == Console::GameGear && letters[5] <= '3') {
		return Refuse(form, "its sixth letter '" + std::string(1, letters[5])
			+ "' gives an address above BFFF; Game Gear addresses are 0000-BFFF");
	}
	form.kind = FormKind::Code;
}

void ReadPatch(Console console, std::string_view given, std::string_view upper, bool withHints,
	PrintedForm& form)
{
	PatchShape shape = PatchShapeOf(console);
	std::array<std::string*, 3> fields = {&form.address, &form.compare, &form.value};
	size_t field = 0;
	bool sawCompare = false;
	for (size_t i = 0; i < upper.size(); i++) {
		char c = upper[i];
		// The field only moves forward, from address to compare to value. A second '?' or ':'
		// falls through to the digit test and is refused, as the last colon of "1234:56:78" is at
		// position 8.
		if (c == '?' && field == 0) {
			field = 1;
			// Remembered apart from the digits, so that "1234?:56" is refused for its empty
			// compare value instead of passing as a patch without one.
			sawCompare = true;
		} else if (c == ':' && field < 2) {
			field = 2;
		} else if (IsHexDigit(c)) {
			*fields[field] += c;
		} else {
			return Refuse(form, CharacterName(given[i]) + " (position " + std::to_string(i + 1)
				+ ") is not a hexadecimal digit" + Hint(console, upper, withHints));
		}
	}
	std::string rule = "a " + std::string(ConsoleTitle(console)) + " patch is "
		+ std::string(shape.written);
	const std::string& address = form.address;
	const std::string& compare = form.compare;
	const std::string& value = form.value;
	if (address.size() != shape.addressDigits)
		return Refuse(form, "the address has " + Digits(address.size()) + "; " + rule);
	if (sawCompare && !shape.compare) {
		return Refuse(form, "a " + std::string(ConsoleTitle(console)) + " patch has no compare value; it is "
			+ std::string(shape.written));
	}
	if (sawCompare && compare.size() != 2)
		return Refuse(form, "the compare value has " + Digits(compare.size()) + "; " + rule);
	if (value.size() != shape.valueDigits)
		return Refuse(form, "the value has " + Digits(value.size()) + "; " + rule);
	std::string_view last = LastAddress(console);
	// Comparing text works as comparing numbers here, since both have four upper-case digits and
	// '0' to '9' sort before 'A' to 'F'. "8000" is above "7FFF".
	if (!last.empty() && address > last) {
		return Refuse(form, "address " + address + " is above " + std::string(last) + "; "
			+ std::string(ConsoleTitle(console)) + " addresses are 0000-" + std::string(last));
	}
	form.kind = FormKind::Patch;
}

PrintedForm Read(Console console, std::string_view given, bool withHints)
{
	PrintedForm form;
	std::string upper = Upper(given);
	if (std::find(upper.begin(), upper.end(), ':') != upper.end())
		ReadPatch(console, given, upper, withHints, form);
	else
		ReadCode(console, given, upper, withHints, form);
	return form;
}

}  // namespace

PrintedForm ReadPrintedForm(Console console, std::string_view part)
{
	return Read(console, part, true);
}

std::string PrintedCode(Console console, std::string_view letters)
{
	std::string printed;
	PrintCode(console, letters, printed);
	return printed;
}

// Empties printed first, so a caller can reuse the string, but letters must not be a view of it.
void PrintCode(Console console, std::string_view letters, std::string& printed)
{
	printed.clear();
	size_t from = 0;
	for (char place : DashPlaces(console)) {
		size_t at = static_cast<unsigned char>(place);
		// Stops before a dash that would have no letter after it: six letters with places 3 and 6
		// get one dash.
		if (at >= letters.size())
			break;
		printed.append(letters.substr(from, at - from));
		printed += '-';
		from = at;
	}
	printed.append(letters.substr(from));
}

std::string PrintedPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value)
{
	std::string printed;
	PrintPatch(console, address, compare, value, printed);
	return printed;
}

void PrintPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value, std::string& printed)
{
	printed.assign(address);
	// NES codes patch the cartridge's space at 8000-FFFF, which is what raw cheats name.
	if (IsNes(console) && !printed.empty()) {
		// Setting bit 3 of the first digit adds 8000 where it is absent: "1234" prints as "9234",
		// and "9234" stays. The mask keeps the index within the table.
		int digit = static_cast<int>(kHexDigits.find(printed[0]));
		printed[0] = kHexDigits[(digit | 8) & 15];
	}
	if (!compare.empty()) {
		printed += '?';
		printed += compare;
	}
	printed += ':';
	printed += value;
}
