// SPDX-License-Identifier: MIT
#include "WriteRules.h"

// The number matters because kept bytes may spell it, as RetroArch's keys do: an entry read as
// number 3 that now stands at 2 must be written anew. So must one with no kept bytes.
bool KeepsSource(const CheatFile& file, const CheatEntry& entry, CheatFormat format, long index)
{
	return file.format == format && !entry.source.empty() && entry.index == index;
}

std::string Carried(std::string_view text, std::string_view forbidden, char replacement,
	std::string_view what, std::string_view formatName, EntryLosses& losses)
{
	std::string carried(text);
	bool replaced = false;
	for (char& c : carried) {
		// Line ends go even when forbidden does not list them, since they would break a value that
		// fills one line. However many characters change, the entry gets one note.
		if (c == '\n' || c == '\r' || forbidden.find(c) != std::string_view::npos) {
			c = replacement;
			replaced = true;
		}
	}
	if (replaced) {
		losses.Note(std::string(what) + " holds a character that " + std::string(formatName) +
			" cannot carry, written as '" + std::string(1, replacement) + "'");
	}
	return carried;
}

std::optional<Console> ConsoleToConvert(const CheatFile& file, EntryLosses& losses)
{
	if (!file.console)
		losses.LeaveOut("its codes cannot be converted without a console (give --console)");
	return file.console;
}

std::optional<std::vector<PartEffect>> EffectsOfParts(Console console, const CheatEntry& entry,
	std::string_view formatName, EntryLosses& losses)
{
	std::vector<PartEffect> effects;
	// The first part without an effect drops the whole entry, with one report, so that a cheat is
	// never written in part.
	for (const std::string& part : entry.parts) {
		std::optional<PartEffect> effect = EffectOfPart(console, part);
		if (!effect) {
			losses.LeaveOut("'" + part + "' is no " + std::string(ConsoleTitle(console)) +
				" Game Genie code or patch, which " + std::string(formatName) + " stores");
			return std::nullopt;
		}
		effects.push_back(*effect);
	}
	// An entry without parts passes through the loop unreported and is caught here.
	if (effects.empty()) {
		losses.LeaveOut("it has no code, which " + std::string(formatName) + " needs");
		return std::nullopt;
	}
	return effects;
}

void AppendSource(std::string& out, std::string_view source)
{
	out += source;
	// Without this line end the next entry would continue the source's last line.
	if (!source.empty() && source.back() != '\n')
		out += '\n';
}

bool PutKept(const CheatFile& file, size_t index, CheatFormat format, std::string& out)
{
	const CheatEntry& entry = file.entries[index];
	// The leading text goes out even when the result is false, so the caller then writes the entry
	// alone and not this text again.
	if (file.format == format)
		out += entry.leading;
	if (!KeepsSource(file, entry, format, static_cast<long>(index)))
		return false;
	AppendSource(out, entry.source);
	return true;
}

std::optional<std::vector<PartEffect>> OneConsolesPatches(const CheatFile& file,
	const CheatEntry& entry, Console console, std::string_view formatName, EntryLosses& losses)
{
	// A file of no known console passes, and its parts are then read as this console's.
	if (file.console && *file.console != console) {
		losses.LeaveOut(std::string(formatName) + " holds " + std::string(ConsoleTitle(console)) +
			" cheats only");
		return std::nullopt;
	}
	std::optional<std::vector<PartEffect>> effects =
		EffectsOfParts(console, entry, formatName, losses);
	// Only a note: the entry is still written, unlike one given to LeaveOut.
	if (effects && effects->size() > 1)
		losses.Note("its " + std::to_string(effects->size()) + " parts are written as as many " +
			std::string(formatName) + " cheats");
	return effects;
}
