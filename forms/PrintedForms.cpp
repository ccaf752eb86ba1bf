// SPDX-License-Identifier: MIT
#include "PrintedForms.h"

#include <algorithm>
#include <array>

#include "ShortCopy.h"
#include "TextScan.h"

namespace {

bool IsHexDigit(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

std::string Upper(std::string_view text)
{
	std::string upper(text);
	for (char& c : upper)
		c = UpperCase(c);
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

// "third", for a dash place: codes have nine letters at the most.
std::string_view Ordinal(char place)
{
	constexpr std::array<std::string_view, 9> kOrdinals = {"first", "second", "third", "fourth",
		"fifth", "sixth", "seventh", "eighth", "ninth"};
	return kOrdinals[static_cast<size_t>(place) - 1];
}

std::string DashRule(Console console)
{
	std::string title(ConsoleTitle(console));
	std::string_view places = DashPlaces(console);
	if (places.empty())
		return "a " + title + " code has no dashes";
	std::string rule = "a dash stands only after the ";
	for (size_t i = 0; i < places.size(); i++) {
		if (i > 0)
			rule += i + 1 == places.size() ? " and the " : ", the ";
		rule += Ordinal(places[i]);
	}
	return rule + " letter of a " + title + " code";
}

std::string LengthRule(Console console, size_t count)
{
	CodeLengths lengths = CodeLengthsOf(console);
	std::string rule =
		"a " + std::string(ConsoleTitle(console)) + " code has " + std::to_string(lengths.shorter);
	if (lengths.longer != 0)
		rule += " or " + std::to_string(lengths.longer);
	return rule + " letters, not " + std::to_string(count);
}

bool IsCodeLength(Console console, size_t count)
{
	CodeLengths lengths = CodeLengthsOf(console);
	return count == static_cast<size_t>(lengths.shorter) ||
		(lengths.longer != 0 && count == static_cast<size_t>(lengths.longer));
}

std::string PatchText(const FormReading& reading)
{
	std::string text(reading.address.View());
	if (!reading.compare.Empty())
		text += "?" + std::string(reading.compare.View());
	return text + ":" + std::string(reading.value.View());
}

// The text with the typos that code lists are known for mended: the letter O for 0 and I or L
// for 1 where the alphabet has the digits and not the letters, '+' or blanks between the groups
// of a code of three groups, dashes in the wrong place.
std::string Mended(Console console, std::string_view upper)
{
	bool patch = upper.find(':') != std::string_view::npos;
	bool groupsOfThree = HasThreeCodeGroups(console);
	std::string mended;
	for (char c : upper) {
		bool isLetter = patch ? IsHexDigit(c) : IsCodeLetter(console, c);
		if (!isLetter) {
			if (c == 'O')
				c = '0';
			else if (c == 'I' || c == 'L')
				c = '1';
		}
		if (!patch && groupsOfThree && (c == '+' || c == ' ' || c == '\t'))
			c = '-';
		mended += c;
	}
	if (patch || mended.find('-') == std::string::npos)
		return mended;
	std::erase(mended, '-');
	return IsCodeLength(console, mended.size()) ? PrintedCode(console, mended) : mended;
}

FormKind Read(Console console, std::string_view given, bool withHints, FormReading& reading,
	std::string* reason);

// "; did you mean '...'?" when mending the text gives a form of the console, or else nothing.
std::string Hint(Console console, std::string_view upper, bool withHints)
{
	if (!withHints)
		return "";
	std::string mended = Mended(console, upper);
	if (mended == upper)
		return "";
	FormReading reading;
	switch (Read(console, mended, false, reading, nullptr)) {
		case FormKind::Code:
			return "; did you mean '" + PrintedCode(console, reading.letters.View()) + "'?";
		case FormKind::Patch:
			return "; did you mean '" + PatchText(reading) + "'?";
		case FormKind::Ambiguous:
			return "; did you mean '" + mended.substr(0, 4) + "-" + mended.substr(4) + "' or '" +
				mended.substr(0, 6) + ":" + mended.substr(6) + "'?";
		case FormKind::Bad:
			break;
	}
	return "";
}

FormKind ReadPatch(Console console, std::string_view given, bool withHints, FormReading& reading,
	std::string* reason);

// The reading of a good code, or the reason why the text is none; a text with a colon is read as a
// patch. Letters are taken as they come, so that a good code costs one pass without a copy and a
// search for the colon only where a character is no letter; the reason is worded only when it is
// needed.
FormKind ReadCode(Console console, std::string_view given, bool withHints, FormReading& reading,
	std::string* reason)
{
	FormLetters& letters = reading.letters;
	char* kept = letters.Data();
	size_t count = 0;
	bool dashOutOfPlace = false;
	size_t dashes = 0;
	std::string_view places = DashPlaces(console);
	size_t lastDashAfter = 0;
	for (size_t i = 0; i < given.size(); i++) {
		if (char letter = CodeLetterOf(console, given[i])) {
			if (count < letters.kCapacity)
				kept[count] = letter;
			count++;
		} else if (given[i] == '-') {
			bool placed = places.find(static_cast<char>(count)) != std::string_view::npos &&
				count > lastDashAfter;
			dashOutOfPlace = dashOutOfPlace || !placed;
			lastDashAfter = count;
			dashes++;
		} else if (std::find(given.begin() + i, given.end(), ':') != given.end()) {
			// What came before is letters and dashes, none of them a colon.
			return ReadPatch(console, given, withHints, reading, reason);
		} else {
			if (reason)
				*reason = CharacterName(given[i]) + " (position " + std::to_string(count + 1) +
					") is not a " + std::string(ConsoleTitle(console)) + " code letter; they are " +
					Spaced(CodeAlphabet(console)) + Hint(console, Upper(given), withHints);
			return FormKind::Bad;
		}
	}
	letters.SetLength(count);
	if (count == 0) {
		if (reason)
			*reason = "there is no code";
		return FormKind::Bad;
	}
	if (!IsCodeLength(console, count)) {
		if (reason)
			*reason = LengthRule(console, count) + Hint(console, Upper(given), withHints);
		return FormKind::Bad;
	}
	if (dashOutOfPlace || lastDashAfter >= count) {
		if (reason)
			*reason = DashRule(console) + Hint(console, Upper(given), withHints);
		return FormKind::Bad;
	}
	std::string_view code = letters.View();
	if (console == Console::Snes && dashes == 0) {
		if (reason)
			*reason = "write " + PrintedCode(console, code) + " for the Game Genie code, or " +
				std::string(code.substr(0, 6)) + ":" + std::string(code.substr(6)) +
				" for the patch";
		return FormKind::Ambiguous;
	}
	const ConsoleFacts& facts = FactsOf(console);
	if (facts.sixthLettersBeyondLast.find(code[5]) != std::string_view::npos) {
		std::string last(facts.lastAddress);
		if (reason)
			*reason = "its sixth letter '" + std::string(1, code[5]) + "' gives an address above " +
				last + "; " + std::string(facts.title) + " addresses are 0000-" + last;
		return FormKind::Bad;
	}
	return FormKind::Code;
}

FormKind ReadPatch(Console console, std::string_view given, bool withHints, FormReading& reading,
	std::string* reason)
{
	const PatchShape& shape = FactsOf(console).patch;
	std::array<FormDigits*, 3> fields = {&reading.address, &reading.compare, &reading.value};
	std::array<size_t, 3> counts = {};
	size_t field = 0;
	bool sawCompare = false;
	for (size_t i = 0; i < given.size(); i++) {
		char c = UpperCase(given[i]);
		if (c == '?' && field == 0) {
			field = 1;
			sawCompare = true;
		} else if (c == ':' && field < 2) {
			field = 2;
		} else if (IsHexDigit(c)) {
			if (counts[field] < FormDigits::kCapacity)
				fields[field]->Data()[counts[field]] = c;
			counts[field]++;
		} else {
			if (reason)
				*reason = CharacterName(given[i]) + " (position " + std::to_string(i + 1) +
					") is not a hexadecimal digit" + Hint(console, Upper(given), withHints);
			return FormKind::Bad;
		}
	}
	for (size_t i = 0; i < fields.size(); i++)
		fields[i]->SetLength(counts[i]);
	const std::string_view title = ConsoleTitle(console);
	// Worded only for a text that is not a patch.
	auto rule = [&] {
		return "a " + std::string(title) + " patch is " + std::string(shape.written);
	};
	size_t address = reading.address.Length();
	size_t compare = reading.compare.Length();
	size_t value = reading.value.Length();
	if (address != shape.addressDigits) {
		if (reason)
			*reason = "the address has " + Digits(address) + "; " + rule();
		return FormKind::Bad;
	}
	if (sawCompare && !shape.compare) {
		if (reason)
			*reason = "a " + std::string(title) + " patch has no compare value; it is " +
				std::string(shape.written);
		return FormKind::Bad;
	}
	if (sawCompare && compare != 2) {
		if (reason)
			*reason = "the compare value has " + Digits(compare) + "; " + rule();
		return FormKind::Bad;
	}
	if (value != shape.valueDigits) {
		if (reason)
			*reason = "the value has " + Digits(value) + "; " + rule();
		return FormKind::Bad;
	}
	std::string_view last = FactsOf(console).lastAddress;
	if (!last.empty() && reading.address.View() > last) {
		if (reason)
			*reason = "address " + std::string(reading.address.View()) + " is above " +
				std::string(last) + "; " + std::string(title) + " addresses are 0000-" +
				std::string(last);
		return FormKind::Bad;
	}
	return FormKind::Patch;
}

// The bits of an address's first digit that its printed form sets: the NES's bit 15.
size_t PrintedTopDigitBits(Console console, size_t addressDigits)
{
	if (addressDigits == 0)
		return 0;
	return FactsOf(console).printedAddressBits >> (4 * (addressDigits - 1)) & 15;
}

// Sets or clears bits of a hexadecimal digit; any other character stays as it is.
void SetTopDigitBits(char& digit, size_t bits, bool set)
{
	if (bits == 0 || !IsHexDigit(digit))
		return;
	const size_t value = kHexValues[static_cast<unsigned char>(digit)];
	digit = kHexDigits[set ? value | bits : value & ~bits];
}

void ClearTexts(FormReading& reading)
{
	reading.letters.Clear();
	reading.address.Clear();
	reading.compare.Clear();
	reading.value.Clear();
}

// Reads given into reading and gives its kind; the texts of a reading that is not a code or a
// patch are emptied. reason, when given, is set for a text that is neither.
FormKind Read(Console console, std::string_view given, bool withHints, FormReading& reading,
	std::string* reason)
{
	ClearTexts(reading);
	reading.kind = ReadCode(console, given, withHints, reading, reason);
	if (reading.kind != FormKind::Code && reading.kind != FormKind::Patch)
		ClearTexts(reading);
	return reading.kind;
}

}  // namespace

PrintedForm ReadPrintedForm(Console console, std::string_view part)
{
	FormReading reading;
	PrintedForm form;
	form.kind = Read(console, part, true, reading, &form.reason);
	form.letters = reading.letters.View();
	form.address = reading.address.View();
	form.compare = reading.compare.View();
	form.value = reading.value.View();
	return form;
}

PrintedForm ReadPrintedFormAs(Console console, std::string_view part, FormKind meant)
{
	PrintedForm form = ReadPrintedForm(console, part);
	if (form.kind != FormKind::Ambiguous)
		return form;
	// Without a dash or a colon, the part is the letters of a code or the digits of a patch.
	const std::string letters = Upper(part);
	if (meant == FormKind::Code)
		return ReadPrintedForm(console, PrintedCode(console, letters));
	const size_t addressDigits = FactsOf(console).patch.addressDigits;
	return ReadPrintedForm(console,
		PrintedPatch(console, std::string_view(letters).substr(0, addressDigits), "",
			std::string_view(letters).substr(addressDigits)));
}

void ReadForm(Console console, std::string_view part, FormReading& reading, std::string& reason)
{
	Read(console, part, true, reading, &reason);
}

FormKind ReadFormQuietly(Console console, std::string_view part, FormReading& reading)
{
	return Read(console, part, false, reading, nullptr);
}

std::string PrintedCode(Console console, std::string_view letters)
{
	std::string printed(PrintedCodeLength(console, letters.size()), '\0');
	PrintCode(console, letters, printed.data());
	return printed;
}

size_t PrintedCodeLength(Console console, size_t letters)
{
	std::string_view places = DashPlaces(console);
	return letters +
		static_cast<size_t>(std::count_if(places.begin(), places.end(),
			[letters](char place) { return static_cast<unsigned char>(place) < letters; }));
}

size_t PrintCode(Console console, std::string_view letters, char* printed)
{
	size_t length = 0;
	size_t from = 0;
	for (char place : DashPlaces(console)) {
		size_t at = std::min<size_t>(static_cast<unsigned char>(place), letters.size());
		for (; from < at; from++)
			printed[length++] = letters[from];
		if (at < letters.size())
			printed[length++] = '-';
	}
	for (; from < letters.size(); from++)
		printed[length++] = letters[from];
	return length;
}

std::string PrintedPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value)
{
	std::string printed(PrintedPatchLength(address, compare, value), '\0');
	PrintPatch(console, address, compare, value, printed.data());
	return printed;
}

size_t PrintedPatchLength(std::string_view address, std::string_view compare,
	std::string_view value)
{
	return address.size() + (compare.empty() ? 0 : 1 + compare.size()) + 1 + value.size();
}

size_t PrintPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value, char* printed)
{
	CopyShort(address.data(), address.size(), printed);
	size_t length = address.size();
	// NES codes patch the cartridge's space at 8000-FFFF, which is what raw cheats name.
	SetTopDigitBits(printed[0], PrintedTopDigitBits(console, address.size()), true);
	if (!compare.empty()) {
		printed[length++] = '?';
		CopyShort(compare.data(), compare.size(), printed + length);
		length += compare.size();
	}
	printed[length++] = ':';
	CopyShort(value.data(), value.size(), printed + length);
	return length + value.size();
}

std::string LibraryAddress(Console console, std::string_view printed)
{
	std::string address(printed);
	if (!address.empty())
		SetTopDigitBits(address[0], PrintedTopDigitBits(console, address.size()), false);
	return address;
}
