// SPDX-License-Identifier: MIT
#include "CheatFileChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CheatFormats.h"
#include "PartEffect.h"

namespace fuzz {

namespace {

[[noreturn]] void Fail(std::string_view format, std::string_view promise, std::string_view detail)
{
	// The precision bounds each view, which need not end in a NUL; a NUL inside one still cuts its
	// print short.
	std::fprintf(stderr, "%.*s: %.*s: %.*s\n", static_cast<int>(format.size()), format.data(),
		static_cast<int>(promise.size()), promise.data(), static_cast<int>(detail.size()),
		detail.data());
	std::abort();
}

// A part's effect where it has one, else its text.
std::string MeaningOf(const CheatFile& file, const std::string& part)
{
	// Without a console no effect is looked up, so parts are then compared by their text alone.
	std::optional<PartEffect> effect =
		file.console ? EffectOfPart(*file.console, part) : std::nullopt;
	return effect ? PrintedEffect(*file.console, *effect) : part;
}

bool SameEntry(const CheatFile& file, const CheatEntry& a, const CheatEntry& b)
{
	if (a.description != b.description || a.enabled != b.enabled ||
		a.parts.size() != b.parts.size())
		return false;
	// The sizes were found equal above, so the index is good for both lists; parts must match in
	// order.
	for (size_t i = 0; i < a.parts.size(); i++) {
		// Both sides are read with the first file's console, so two spellings with one effect
		// count as the same part.
		if (MeaningOf(file, a.parts[i]) != MeaningOf(file, b.parts[i]))
			return false;
	}
	return true;
}

std::string Written(const CheatFormatInfo& info, const CheatFile& file,
	std::vector<CheatLoss>& losses)
{
	std::string out;
	info.write(file, out, losses);
	return out;
}

bool Reported(const std::vector<CheatLoss>& losses, size_t entry)
{
	for (const CheatLoss& loss : losses) {
		if (loss.entry == entry)
			return true;
	}
	return false;
}

}  // namespace

void CheckCheatReader(std::string_view format, const uint8_t* data, size_t size,
	std::optional<Console> console)
{
	// The name must be one that CheatFormatNamed finds, since the result is dereferenced
	// unchecked.
	const CheatFormatInfo& info = *CheatFormatNamed(format);
	std::string_view bytes(reinterpret_cast<const char*>(data), size);
	CheatFile file;
	file.console = console;
	std::string error;
	if (!info.read(bytes, file, error)) {
		// A refused input ends the run here either way: with a proper reason there is nothing
		// further to write or compare.
		if (error.empty() || error.find('\n') != std::string::npos)
			Fail(format, "a refusal is one line", error);
		return;
	}
	std::vector<CheatLoss> losses;
	std::string kept = Written(info, file, losses);
	CheatFile keptFile;
	keptFile.console = console;
	if (!info.read(kept, keptFile, error))
		Fail(format, "what the writer writes its reader reads", error);
	// The comparison is with the first writing, not with the input's bytes, which may be laid out
	// in ways the writer does not use.
	if (Written(info, keptFile, losses) != kept)
		Fail(format, "a file written back is written back the same again", kept);
	for (CheatEntry& entry : file.entries)
		entry.Edited();
	// Reported goes by entry index alone, so losses left from the writings above would excuse
	// entries that this one must keep.
	losses.clear();
	std::string rewritten;
	info.write(file, rewritten, losses);
	CheatFile again;
	// Starts from the console that file holds after its reading, where keptFile started from the
	// caller's.
	again.console = file.console;
	if (!info.read(rewritten, again, error))
		Fail(format, "what the writer writes its reader reads", error);
	// In any order: a format may sort its entries (MiSTer's zip does).
	std::vector<bool> matched(again.entries.size());
	// Each entry read back can be claimed once: if two equal entries are written and one comes
	// back, the second finds no partner and fails.
	for (size_t i = 0; i < file.entries.size(); i++) {
		if (Reported(losses, i))
			continue;
		bool found = false;
		for (size_t j = 0; j < again.entries.size() && !found; j++) {
			found = !matched[j] && SameEntry(file, file.entries[i], again.entries[j]);
			if (found)
				matched[j] = true;
		}
		if (!found)
			Fail(format, "an entry not reported reads back as it was", file.entries[i].description);
	}
	// The output and losses are dropped: this loop only shows that each writer gets through the
	// file, whose entries have had Edited called by now.
	for (const CheatFormatInfo& other : CheatFormats()) {
		std::string out;
		std::vector<CheatLoss> otherLosses;
		other.write(file, out, otherLosses);
	}
}

}  // namespace fuzz
