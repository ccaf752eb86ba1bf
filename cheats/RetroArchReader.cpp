// SPDX-License-Identifier: MIT
// RetroArch's .cht, as cheat_manager_load reads it: "cheats = N", then for each cheat its
// cheatN_desc, cheatN_code ('+' between parts), cheatN_enable ("true" or "1") and the fields of
// its own cheat engine (handler, address, value, memory_search_size, cheat_type, ...), which are
// kept for the writer. A field given twice counts once, its first time, as RetroArch's lookup
// holds it; the later line stays in the entry's source.
#include <algorithm>
#include <map>
#include <set>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "RetroArchSettings.h"
#include "TextScan.h"

namespace {

constexpr size_t kProbeBytes = 4096;

std::vector<std::string> PartsOf(std::string_view code)
{
	std::vector<std::string> parts;
	while (!code.empty()) {
		size_t plus = code.find('+');
		std::string_view part = Trimmed(code.substr(0, plus));
		if (!part.empty())
			parts.emplace_back(part);
		if (plus == std::string_view::npos)
			break;
		code.remove_prefix(plus + 1);
	}
	return parts;
}

// Builds the entries from the lines: each entry's lines in one run keep their bytes as its
// source; text between runs is the next entry's leading text.
class RetroArchBuilder {
public:
	explicit RetroArchBuilder(CheatFile& file) : fFile(file) {}

	void TakeOther(const TextLine& line) { fPending += line.bytes; }

	void TakeCheat(const TextLine& line, const RetroArchSetting& setting, const CheatKey& key)
	{
		auto [at, added] = fIndexOf.try_emplace(key.index, fFile.entries.size());
		if (added) {
			CloseRun();
			fFile.entries.emplace_back();
			CheatEntry& entry = fFile.entries.back();
			entry.index = key.index;
			entry.line = line.number;
			entry.leading = std::move(fPending);
			fPending.clear();
			fRun = at->second;
		} else if (fRun != at->second) {
			// An entry whose lines are not in one run is written anew.
			CloseRun();
			fBroken.insert(at->second);
			fRun = at->second;
		}
		CheatEntry& entry = fFile.entries[at->second];
		entry.source += fPending;
		fPending.clear();
		entry.source += line.bytes;
		if (fSeen.emplace(key.index, std::string(key.field)).second)
			Take(entry, key.field, setting.value);
	}

	void Finish()
	{
		CloseRun();
		fFile.trailing = std::move(fPending);
		for (size_t broken : fBroken)
			fFile.entries[broken].source.clear();
		std::stable_sort(fFile.entries.begin(), fFile.entries.end(),
			[](const CheatEntry& a, const CheatEntry& b) { return a.index < b.index; });
	}

private:
	void CloseRun() { fRun = fFile.entries.size(); }

	static void Take(CheatEntry& entry, std::string_view field, std::string_view value)
	{
		if (field == "desc")
			entry.description = value;
		else if (field == "code")
			entry.parts = PartsOf(value);
		else if (field == "enable")
			entry.enabled = value == "true" || value == "1";
		else
			entry.fields.emplace_back(field, value);
	}

	CheatFile& fFile;
	std::map<long, size_t> fIndexOf;
	std::set<std::pair<long, std::string>> fSeen;
	std::set<size_t> fBroken;
	std::string fPending;
	size_t fRun = 0;
};

bool IsCount(std::string_view text)
{
	return !text.empty() &&
		std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int BidRetroArch(std::string_view bytes)
{
	TextLines lines(bytes.substr(0, kProbeBytes));
	TextLine line;
	while (lines.Next(line)) {
		std::optional<RetroArchSetting> setting = RetroArchSettingOf(line.text);
		if (!setting)
			continue;
		if (setting->key == "cheats")
			return 90;
		if (CheatKeyOf(setting->key))
			return 80;
		return 0;
	}
	return 0;
}

bool ReadRetroArch(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::RetroArch;
	RetroArchBuilder builder(file);
	bool counted = false;
	TextLines lines(bytes);
	TextLine line;
	while (lines.NextOfCheats(line, error)) {
		std::optional<RetroArchSetting> setting = RetroArchSettingOf(line.text);
		std::optional<CheatKey> key = setting ? CheatKeyOf(setting->key) : std::nullopt;
		if (key) {
			builder.TakeCheat(line, *setting, *key);
			continue;
		}
		if (setting && setting->key == "cheats") {
			if (!IsCount(setting->value)) {
				error = LineFault(line.number,
					"'cheats = " + std::string(setting->value) + "' is not a count");
				return false;
			}
			counted = true;
		}
		builder.TakeOther(line);
	}
	builder.Finish();
	if (!error.empty())
		return false;
	if (!counted) {
		error = "not a RetroArch cheat file: no 'cheats = N' line";
		return false;
	}
	return true;
}
