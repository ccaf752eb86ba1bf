// SPDX-License-Identifier: MIT
// What every writer does alike: put back an entry's own bytes while they still hold, cut a text
// to what a format carries, and report what it cannot carry.
#ifndef CHEATS_WRITE_RULES_H
#define CHEATS_WRITE_RULES_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheatFormats.h"
#include "PartEffect.h"

// Whether the entry's source can be written back as it is: the file was read in format and the
// entry keeps its number.
bool KeepsSource(const CheatFile& file, const CheatEntry& entry, CheatFormat format, long index);

// For a writer of format: the entry's leading text when the file is of format, then its kept
// bytes when it keeps them (KeepsSource); gives whether it did, and the entry is written.
bool PutKept(const CheatFile& file, size_t index, CheatFormat format, std::string& out);

// Appends an entry's kept bytes, ending them with a line end if the file's last line had none.
void AppendSource(std::string& out, std::string_view source);

// Gathers a writer's reports of one entry.
class EntryLosses {
public:
	EntryLosses(std::vector<CheatLoss>& losses, size_t entry) : fLosses(losses), fEntry(entry) {}
	void Note(std::string message) { fLosses.push_back({fEntry, std::move(message), false}); }
	// Reports that the entry is left out; gives false so a writer can return it.
	bool LeaveOut(std::string message)
	{
		fLosses.push_back({fEntry, std::move(message), true});
		return false;
	}

private:
	std::vector<CheatLoss>& fLosses;
	size_t fEntry;
};

// text with each character of forbidden (and every line end) replaced by replacement, and a note
// of what was replaced; formatName names the format in the note.
std::string Carried(std::string_view text, std::string_view forbidden, char replacement,
	std::string_view what, std::string_view formatName, EntryLosses& losses);

// The entry's console, or a report that the entry cannot be converted without one.
std::optional<Console> ConsoleToConvert(const CheatFile& file, EntryLosses& losses);

// The effect of each part, for a format that stores patches; none, with the entry reported left
// out, when a part has none.
std::optional<std::vector<PartEffect>> EffectsOfParts(Console console, const CheatEntry& entry,
	std::string_view formatName, EntryLosses& losses);

// For a format of one console's cheats and one patch a cheat: the effect of each part, or none
// with the entry reported left out (another console's, a part with no effect); an entry of
// several parts is reported to become as many cheats.
std::optional<std::vector<PartEffect>> OneConsolesPatches(const CheatFile& file,
	const CheatEntry& entry, Console console, std::string_view formatName, EntryLosses& losses);

#endif  // CHEATS_WRITE_RULES_H
