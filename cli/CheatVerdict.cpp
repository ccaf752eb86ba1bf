/*
 * Sorts a cheat's code by trying to convert it and, where that fails, by looking at the parts that
 * failed. JudgeCheat runs ConvertItem: converted parts tell Game Genie codes from raw patches,
 * while failures go through KindOfFailure, which asks IsOtherDevicesCode and IsTemplate about the
 * part's text. Among failures an error outranks a template, and a template another device's code.
 */
#include "CheatVerdict.h"

#include "ItemConversion.h"
#include "TextScan.h"

namespace {

constexpr std::string_view kPlaceholders = "#*?";
constexpr std::string_view kFillLetters = "XYZ";

bool Holds(std::string_view set, char c)
{
	return set.find(c) != std::string_view::npos;
}

CheatKind KindOfFailure(Console console, const PartFailure& failure)
{
	// Tested before the template, because the '-' of a form like 1234-5678 can also count as a
	// placeholder.
	if (failure.kind == FormKind::Ambiguous || IsOtherDevicesCode(failure.text))
		return CheatKind::OtherDevice;
	return IsTemplate(console, failure.text) ? CheatKind::Template : CheatKind::Error;
}

}  // namespace

bool IsTemplate(Console console, std::string_view part)
{
	std::string_view alphabet = CodeAlphabet(console);
	std::string_view dashPlaces = DashPlaces(console);
	std::string filled;
	size_t letters = 0;
	bool placeholder = false;
	for (char c : part) {
		c = UpperCase(c);
		// A dash is kept only where the console prints one, counted in letters before it; a
		// leading dash or the second of two is a placeholder.
		bool printedDash = c == '-' && letters > 0 && !filled.ends_with('-') &&
			Holds(dashPlaces, static_cast<char>(letters));
		if (printedDash) {
			filled += c;
			continue;
		}
		bool isPlaceholder = Holds(kPlaceholders, c) || c == '-';
		bool isFillLetter = Holds(kFillLetters, c) && !Holds(alphabet, c);
		placeholder = placeholder || isPlaceholder;
		// Where a dash belongs after 4 letters and the alphabet lacks X, "?XBA-5D0C" gets the
		// alphabet's first letter for '?' and X and keeps its dash.
		filled += isPlaceholder || isFillLetter ? alphabet.front() : c;
		letters++;
	}
	// X, Y and Z alone make no template; they count only beside a real placeholder.
	if (!placeholder)
		return false;
	FormKind kind = ReadPrintedForm(console, filled).kind;
	return kind == FormKind::Code || kind == FormKind::Ambiguous;
}

bool IsOtherDevicesCode(std::string_view part)
{
	std::string digits;
	size_t separatorAt = std::string_view::npos;
	char separator = 0;
	for (char c : part) {
		c = UpperCase(c);
		if (Holds(kHexDigits, c)) {
			digits += c;
		} else if ((c == '-' || c == ':') && separator == 0) {
			separator = c;
			separatorAt = digits.size();
		} else {
			return false;
		}
	}
	// "7E0019:05" has 8 digits with ':' after 6 and passes; "7E00:1905" has it after 4 and does
	// not.
	if (digits.size() != 8)
		return false;
	return separator == 0 || (separator == '-' && separatorAt == 4) ||
		(separator == ':' && separatorAt == 6);
}

CheatVerdict JudgeCheat(Console console, std::string_view code, std::string_view following)
{
	ConvertedItem item;
	ConvertItem(console, code, following, item);
	CheatVerdict verdict;
	if (item.Converted()) {
		verdict.kind = CheatKind::RawPatch;
		for (const ConvertedPart& part : item.parts) {
			if (part.given == FormKind::Code)
				verdict.kind = CheatKind::GameGenie;
		}
		return verdict;
	}
	// Starts at the lowest rank; a template raises it, and a later part of another device does not
	// lower it again. The first error ends the search and gives the problem.
	verdict.kind = CheatKind::OtherDevice;
	for (const PartFailure& failure : item.failures) {
		CheatKind kind = KindOfFailure(console, failure);
		if (kind == CheatKind::Error) {
			verdict.kind = kind;
			verdict.problem = DescribeFailure(code, failure);
			return verdict;
		}
		if (kind == CheatKind::Template)
			verdict.kind = kind;
	}
	return verdict;
}
