// SPDX-License-Identifier: MIT
#include "ItemConversion.h"

#include <algorithm>

#include "MemoryMap.h"
#include "TextScan.h"

namespace {

constexpr std::string_view kBlanks = " \t";

bool HasHint(const std::string& reason)
{
	return reason.find("did you mean") != std::string::npos;
}

// The code that text makes of the groups of one Game Boy or Game Gear code joined by dashes, or
// nothing.
std::string JoinedCode(Console console, std::string text, std::string_view separators)
{
	for (char& c : text) {
		if (separators.find(c) != std::string_view::npos)
			c = '-';
	}
	PrintedForm form = ReadPrintedForm(console, text);
	return form.kind == FormKind::Code ? PrintedCode(console, form.letters) : std::string();
}

// A Game Boy or Game Gear code whose groups were joined by '+': the parts failed, the whole is
// one code.
bool ExplainPlusJoin(Console console, std::string_view item, ConvertedItem& result)
{
	std::string joined = JoinedCode(console, std::string(item), "+");
	if (joined.empty())
		return false;
	result.parts.clear();
	result.failures.clear();
	result.failures.push_back({0, item, FormKind::Bad,
		"'+' stands between the groups of one " + std::string(ConsoleTitle(console)) +
			" code; did you mean '" + joined + "'?"});
	return true;
}

// A Game Boy or Game Gear code whose groups were split by blanks: its first group was taken as
// the item, the others as the start of its description. The longer code is tried first.
void HintBlankSplit(Console console, std::string_view item, std::string_view following,
	PartFailure& failure)
{
	std::vector<std::string_view> words;
	while (words.size() < 2) {
		following = Trimmed(following);
		size_t end = FirstWordLength(following);
		if (end == 0)
			break;
		words.push_back(following.substr(0, end));
		following.remove_prefix(end);
	}
	for (size_t count = words.size(); count > 0; count--) {
		std::string text(item);
		for (size_t i = 0; i < count; i++)
			text += " " + std::string(words[i]);
		std::string joined = JoinedCode(console, text, kBlanks);
		if (!joined.empty()) {
			failure.reason += "; did you mean '" + joined + "'?";
			return;
		}
	}
}

}  // namespace

bool ReachesRom(Console console, const ConvertedPart& part)
{
	return MemoryKindAt(console, part.address) == MemoryKind::Rom;
}

std::string NotRomPatchReason(Console console, const ConvertedPart& part)
{
	return "its patch " + part.patch + " is " + std::string(RegionAt(console, part.address).name) +
		", not ROM; a Game Genie only substitutes bytes the console reads from ROM";
}

namespace {

// The NES's third letter tells the Game Genie the code's length; lists print six-letter codes with
// one of the first eight letters there and eight-letter codes with one of the last eight.
std::string LengthLetterWarning(Console console, std::string_view letters)
{
	const ConsoleFacts& facts = FactsOf(console);
	if (facts.longerLengthLetters.empty() || letters.size() <= facts.lengthLetterAt)
		return "";
	const char letter = letters[facts.lengthLetterAt];
	const bool saysLonger = facts.longerLengthLetters.find(letter) != std::string_view::npos;
	const bool isLonger = static_cast<int>(letters.size()) == facts.lengths.longer;
	if (saysLonger == isLonger)
		return "";
	const std::string_view alphabet = facts.alphabet;
	const std::string_view shorterLetters = alphabet.substr(0, alphabet.size() / 2);
	auto spaced = [](std::string_view set) {
		std::string text;
		for (char c : set)
			text += (text.empty() ? "" : " ") + std::string(1, c);
		return text;
	};
	const int otherLength = isLonger ? facts.lengths.shorter : facts.lengths.longer;
	return "its third letter '" + std::string(1, letter) + "' marks a code of " +
		std::to_string(otherLength) + " letters, but it has " + std::to_string(letters.size()) +
		" (a code of " + std::to_string(letters.size()) + " has " +
		spaced(isLonger ? facts.longerLengthLetters : shorterLetters) +
		" there); a letter may be missing or mistyped";
}

// What a good part gives its user to know: a patch of a code that is not in ROM, a length letter
// that disagrees.
void WarnOfPart(Console console, std::string_view part, size_t index, const FormReading& form,
	const ConvertedPart& converted, ConvertedItem& result)
{
	if (form.kind != FormKind::Code)
		return;
	if (!ReachesRom(console, converted))
		result.warnings.push_back(
			{index, part, FormKind::Code, NotRomPatchReason(console, converted)});
	if (std::string length = LengthLetterWarning(console, form.letters.View()); !length.empty())
		result.warnings.push_back({index, part, FormKind::Code, std::move(length)});
}

}  // namespace

void ConvertItem(Console console, std::string_view item, std::string_view following,
	ConvertedItem& result)
{
	result.console = console;
	result.failures.clear();
	result.warnings.clear();
	FormReading form;
	std::string reason;
	size_t index = 0;
	size_t converted = 0;
	for (size_t start = 0;; index++) {
		// The parts are short: a plain loop finds the '+' sooner than a call of memchr.
		size_t plus =
			static_cast<size_t>(std::find(item.begin() + start, item.end(), '+') - item.begin());
		plus = plus == item.size() ? std::string_view::npos : plus;
		std::string_view part = Trimmed(item.substr(start, plus - start));
		ReadForm(console, part, form, reason);
		const bool outsideRom = form.kind == FormKind::Patch &&
			MemoryKindAt(console, PrintedAddressOf(form)) != MemoryKind::Rom;
		if (outsideRom) {
			result.failures.push_back({index, part, FormKind::Bad, NotRomReason(console, form)});
		} else if (form.kind == FormKind::Code || form.kind == FormKind::Patch) {
			// The parts' buffers are kept from item to item.
			if (result.parts.size() == converted)
				result.parts.emplace_back();
			if (ConvertPart(console, form, result.parts[converted])) {
				WarnOfPart(console, part, index, form, result.parts[converted], result);
				converted++;
			} else {
				result.failures.push_back(
					{index, part, FormKind::Bad, "the library cannot convert it"});
			}
		} else {
			result.failures.push_back({index, part, form.kind, std::move(reason)});
		}
		if (plus == std::string_view::npos)
			break;
		start = plus + 1;
	}
	result.parts.resize(converted);
	if (result.Converted() || !HasThreeCodeGroups(console))
		return;
	if (index > 0 && ExplainPlusJoin(console, item, result))
		return;
	PartFailure& failure = result.failures.front();
	if (index == 0 && !HasHint(failure.reason))
		HintBlankSplit(console, item, following, failure);
}

std::string DescribeFailure(std::string_view item, const PartFailure& failure)
{
	return "'" + std::string(item) + "': " + FailureReason(item, failure);
}

std::string FailureReason(std::string_view item, const PartFailure& failure)
{
	if (item.find('+') == std::string_view::npos || failure.text == item)
		return failure.reason;
	return "part " + std::to_string(failure.index + 1) + " '" + std::string(failure.text) +
		"': " + failure.reason;
}
