// SPDX-License-Identifier: MIT
#include "ChtFile.h"

#include <charconv>

#include "TextScan.h"

namespace {

// Reads a cheat file line by line, gathers the keys of one cheat in fPending and hands the
// finished cheat to the entry handler. Take splits a line into key and value, TakeSetting sends it
// on as the count or as a cheat's field, and TakeField calls GiveEntry when the index changes.
// What outlives an entry is its bit mask in fFieldsSeen, from which repeated keys and missing
// cheats are found. Finish must be called after the last line, or the last cheat is never given
// and the count never checked.
constexpr std::string_view kCheatPrefix = "cheat";

// The keys of an entry that RetroArch reads and writes, by bit.
constexpr std::array<std::string_view, 20> kFields = {"desc", "code", "enable", "handler",
	"address", "value", "memory_search_size", "cheat_type", "address_bit_position", "big_endian",
	"repeat_count", "repeat_add_to_value", "repeat_add_to_address", "rumble_type", "rumble_value",
	"rumble_port", "rumble_primary_strength", "rumble_primary_duration",
	"rumble_secondary_strength", "rumble_secondary_duration"};
// These values are positions in kFields, and so bit numbers as well: the first six names there
// must keep this order.
enum Field { kDesc, kCode, kEnable, kHandler, kAddress, kValue };

// Cheats of higher indexes are judged, but not remembered: no file holds so many.
constexpr long kMostIndexes = 1 << 22;

std::string_view Unquoted(std::string_view value)
{
	// The size test keeps a lone quote from serving as both the opening and the closing one. Just
	// one pair is removed.
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
		return value.substr(1, value.size() - 2);
	return value;
}

std::optional<long> Number(std::string_view text)
{
	long number = 0;
	auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
	// The whole text must be a number that is not negative: "12x", "-3", an empty text and one too
	// large for a long all give nothing.
	if (error != std::errc() || end != text.data() + text.size() || number < 0)
		return std::nullopt;
	return number;
}

std::optional<size_t> FieldOf(std::string_view field)
{
	for (size_t i = 0; i < kFields.size(); i++) {
		if (kFields[i] == field)
			return i;
	}
	return std::nullopt;
}

bool SaysGameGenie(std::string_view text)
{
	// Written in capitals because each character of the text goes through UpperCase before it is
	// compared.
	constexpr std::string_view kGameGenie = "GAME GENIE";
	for (size_t i = 0; i + kGameGenie.size() <= text.size(); i++) {
		size_t j = 0;
		while (j < kGameGenie.size() && UpperCase(text[i + j]) == kGameGenie[j])
			j++;
		if (j == kGameGenie.size())
			return true;
	}
	return false;
}

std::string Counted(long count, std::string_view one, std::string_view many)
{
	return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

ChtReader::ChtReader(FindingSink& faults, EntryHandler takeEntry, bool fileSaysGameGenie) :
	fFaults(faults),
	fTakeEntry(std::move(takeEntry)),
	fFileSaysGameGenie(fileSaysGameGenie)
{
}

void ChtReader::Take(const Line& line)
{
	// The line is reported and dropped whole; no key is taken from it.
	if (line.tooLong) {
		Fault(line.number, LineReader::TooLongReason());
		return;
	}
	const std::string_view text = Trimmed(line.text);
	if (text.empty() || text.front() == '#')
		return;
	// The first '=' splits the line, so a value may hold more of them: cheat0_desc = "a=b" gives
	// a=b.
	const size_t equals = text.find('=');
	if (equals == std::string_view::npos) {
		Fault(line.number, "not a 'key = value' line");
		return;
	}
	TakeSetting(Trimmed(text.substr(0, equals)), Unquoted(Trimmed(text.substr(equals + 1))),
		line.number);
}

void ChtReader::TakeSetting(std::string_view key, std::string_view value, long line)
{
	if (key == "cheats") {
		TakeCount(value, line);
		return;
	}
	if (!key.starts_with(kCheatPrefix))
		return;
	// "cheat3_code", or "cheat3code" as old writers made it.
	const std::string_view rest = key.substr(kCheatPrefix.size());
	// "cheat12_desc" leaves "12_desc": two digits, index 12, then "desc" once the '_' is gone.
	// Without digits there is no index, and the key is passed over without a fault.
	size_t digits = 0;
	while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
		digits++;
	const std::optional<long> index = Number(rest.substr(0, digits));
	std::string_view field = rest.substr(digits);
	if (field.starts_with('_'))
		field.remove_prefix(1);
	if (!index || field.empty())
		return;
	TakeField(*index, field, value, line);
}

void ChtReader::TakeCount(std::string_view value, long line)
{
	if (fCountLine != 0) {
		Fault(line, "cheats is given again; the first is on line " + std::to_string(fCountLine));
		return;
	}
	// Set even when the value turns out not to be a number, so that CheckCount doesn't also report
	// the line as absent.
	fCountLine = line;
	fCount = Number(value);
	if (!fCount)
		Fault(line, "cheats = " + std::string(value) + " is not a count");
}

void ChtReader::TakeField(long index, std::string_view field, std::string_view value, long line)
{
	// Comes before the field is looked up, so a cheat with only unknown keys still becomes an
	// entry.
	if (index != fPending.index) {
		GiveEntry();
		fPending.index = index;
		fPending.line = line;
		if (SeenAt(index) != 0)
			Fault(line,
				"cheat" + std::to_string(index) +
					"'s keys stand apart: some came before another cheat's keys");
	}
	const std::optional<size_t> known = FieldOf(field);
	if (!known)
		return;
	const uint32_t bit = uint32_t(1) << *known;
	// fPending.fields covers this run of keys and SeenAt the earlier runs of the same cheat. Line
	// numbers are kept for the current run only, so a repeat from an earlier run is reported
	// without the first one's line.
	if ((fPending.fields | SeenAt(index)) & bit) {
		const long first = fPending.fieldLines[*known];
		Fault(line,
			"cheat" + std::to_string(index) + "_" + std::string(field) + " is given again" +
				(first != 0 ? "; the first is on line " + std::to_string(first) : std::string()));
		// The first value stands; the repeated one is dropped.
		return;
	}
	fPending.fields |= bit;
	fPending.fieldLines[*known] = line;
	switch (*known) {
		case kDesc:
			fPending.description = value;
			break;
		case kCode:
			fPending.code = value;
			fPending.codeLine = line;
			break;
		case kHandler:
			fPending.handler = value == "1";
			break;
		case kAddress:
			fPending.address = value;
			break;
		case kValue:
			fPending.value = value;
			break;
		default:
			break;
	}
}

// Gives 0 for a cheat not given yet, the pending one included, and for indexes past the end of the
// vector.
uint32_t ChtReader::SeenAt(long index) const
{
	return static_cast<size_t>(index) < fFieldsSeen.size() ? fFieldsSeen[static_cast<size_t>(index)]
														   : 0;
}

void ChtReader::MarkSeen(long index, uint32_t fields)
{
	// Bounds the vector, which grows to the highest index and not to the number of cheats: at 4
	// bytes each, 1 << 22 indexes take 16 MiB.
	if (index >= kMostIndexes)
		return;
	if (static_cast<size_t>(index) >= fFieldsSeen.size())
		fFieldsSeen.resize(static_cast<size_t>(index) + 1);
	fFieldsSeen[static_cast<size_t>(index)] |= fields;
}

void ChtReader::GiveEntry()
{
	// Nothing is pending before the first cheat key, so Finish on a file without cheats gives no
	// entry.
	if (fPending.index < 0)
		return;
	// Must be read before MarkSeen, which makes the mask nonzero and would leave the cheat
	// uncounted.
	const uint32_t seenBefore = SeenAt(fPending.index);
	// The top bit marks a cheat seen even when none of its keys is one RetroArch reads.
	MarkSeen(fPending.index, fPending.fields | 1u << 31);
	// A cheat whose keys came in two runs is counted once.
	if (seenBefore == 0)
		fEntries++;
	fLabel = "cheat" + std::to_string(fPending.index);
	// The entry's texts are views into fPending and fLabel, so the handler must copy what it wants
	// to keep: fPending is cleared right after the call.
	CheckedEntry entry;
	entry.line = fPending.line;
	entry.label = fLabel;
	entry.description = fPending.description;
	entry.code = fPending.code;
	entry.codeLine = fPending.codeLine;
	// The bit tells a key that is present but empty from one that was not given, which stays
	// nullopt.
	if (fPending.fields & (1u << kAddress))
		entry.address = fPending.address;
	if (fPending.fields & (1u << kValue))
		entry.value = fPending.value;
	entry.retroHandler = fPending.handler;
	entry.saysGameGenie = fFileSaysGameGenie || SaysGameGenie(fPending.description);
	fTakeEntry(entry);
	fPending = Pending{};
}

void ChtReader::Finish()
{
	// The last cheat has to be marked and counted first, or CheckCount would report it missing.
	GiveEntry();
	CheckCount();
}

void ChtReader::CheckCount()
{
	// A count that could not be read was reported in TakeCount, so only a file with entries and no
	// such line gets a fault here.
	if (!fCount) {
		if (fCountLine == 0 && fEntries > 0)
			Fault(1, "no 'cheats = N' line for its " + Counted(fEntries, "entry", "entries"));
		return;
	}
	// The two checks are separate: cheat0 and cheat2 under cheats = 2 agree in number, yet cheat1
	// is missing.
	if (*fCount != fEntries) {
		Fault(fCountLine,
			"cheats = " + std::to_string(*fCount) + ", but the file holds " +
				Counted(fEntries, "entry", "entries"));
	}
	// RetroArch reads cheat0 to cheatN-1: each one missing among them, in runs.
	const long last = std::min(*fCount, kMostIndexes);
	// Capped at kMostIndexes, since SeenAt gives 0 for all higher cheats and they would look
	// missing. With cheats = 5 and only cheat0 and cheat3, the runs are cheat1 to cheat2, then
	// cheat4 alone.
	for (long index = 0; index < last;) {
		if (SeenAt(index) != 0) {
			index++;
			continue;
		}
		long end = index;
		while (end + 1 < last && SeenAt(end + 1) == 0)
			end++;
		const std::string run = end == index
			? "cheat" + std::to_string(index) + " is missing"
			: "cheat" + std::to_string(index) + " to cheat" + std::to_string(end) + " are missing";
		Fault(fCountLine,
			run + "; cheats = " + std::to_string(*fCount) + " counts cheat0 to cheat" +
				std::to_string(*fCount - 1));
		index = end + 1;
	}
}

void ChtReader::Fault(long line, std::string message)
{
	// Passes no entry, as these faults belong to the file; a cheat concerned is named in the
	// message itself.
	fFaults.Report(Severity::Error, line, nullptr, {}, message);
}
