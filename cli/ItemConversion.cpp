#include "ItemConversion.h"

namespace {

constexpr std::string_view kBlanks = " \t";

bool IsGameBoyFamily(Console console)
{
	return console == Console::GameBoy || console == Console::GameGear;
}

bool HasHint(const std::string& reason)
{
	return reason.find("did you mean") != std::string::npos;
}

std::string_view TrimmedPart(std::string_view part)
{
	size_t first = part.find_first_not_of(kBlanks);
	if (first == std::string_view::npos)
		return part.substr(0, 0);
	return part.substr(first, part.find_last_not_of(kBlanks) - first + 1);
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
		"'+' stands between the groups of one " + std::string(ConsoleTitle(console))
			+ " code; did you mean '" + joined + "'?"});
	return true;
}

// A Game Boy or Game Gear code whose groups were split by blanks: its first group was taken as
// the item, the others as the start of its description. The longer code is tried first.
void HintBlankSplit(Console console, std::string_view item, std::string_view following,
	PartFailure& failure)
{
	std::vector<std::string_view> words;
	while (words.size() < 2) {
		following.remove_prefix(std::min(following.find_first_not_of(kBlanks), following.size()));
		size_t end = std::min(following.find_first_of(kBlanks), following.size());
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

std::string Joined(const std::vector<ConvertedPart>& parts, std::string ConvertedPart::*column)
{
	std::string joined;
	for (const ConvertedPart& part : parts) {
		if (!joined.empty())
			joined += '+';
		joined += part.*column;
	}
	return joined;
}

}  // namespace

std::string ConvertedItem::CodeColumn() const
{
	return Joined(parts, &ConvertedPart::code);
}

std::string ConvertedItem::PatchColumn() const
{
	return Joined(parts, &ConvertedPart::patch);
}

void ConvertItem(Console console, std::string_view item, std::string_view following,
	ConvertedItem& result)
{
	result.parts.clear();
	result.failures.clear();
	size_t index = 0;
	for (size_t start = 0;; index++) {
		size_t plus = item.find('+', start);
		std::string_view part = TrimmedPart(item.substr(start, plus - start));
		PrintedForm form = ReadPrintedForm(console, part);
		if (form.kind == FormKind::Code || form.kind == FormKind::Patch) {
			if (std::optional<ConvertedPart> converted = ConvertPart(console, form))
				result.parts.push_back(std::move(*converted));
			else
				result.failures.push_back({index, part, FormKind::Bad, "the library cannot convert it"});
		} else {
			result.failures.push_back({index, part, form.kind, std::move(form.reason)});
		}
		if (plus == std::string_view::npos)
			break;
		start = plus + 1;
	}
	if (result.Converted() || !IsGameBoyFamily(console))
		return;
	if (index > 0 && ExplainPlusJoin(console, item, result))
		return;
	PartFailure& failure = result.failures.front();
	if (index == 0 && !HasHint(failure.reason))
		HintBlankSplit(console, item, following, failure);
}

std::string DescribeFailure(std::string_view item, const PartFailure& failure)
{
	std::string described = "'" + std::string(item) + "': ";
	if (item.find('+') != std::string_view::npos && failure.text != item)
		described += "part " + std::to_string(failure.index + 1) + " '" + std::string(failure.text) + "': ";
	return described + failure.reason;
}

