// SPDX-License-Identifier: MIT
#include "CheatRows.h"

#include <array>

#include "MemoryMap.h"
#include "PartEffect.h"
#include "PrintedForms.h"
#include "Readings.h"

// Turns an entry's text into what its row shows: it splits the text into parts, works out the
// patch, code or note of each, and joins the results with '+'. PatchesOf and CodesOfPatches go
// opposite ways through EffectOfPart and fall back to the part as written, so no part drops out.
// FindingOf judges a single part; NoteOf takes the first finding that is not empty, and HintOf
// cuts a suggested replacement out of the same text. Nothing is kept between calls.
std::vector<std::string> SplitParts(std::string_view text)
{
	std::vector<std::string> parts;
	// Running up to and including text.size() makes a trailing '+' end in an empty part, which is
	// dropped like any other empty part. "A + B" has size 5: the first part ends at 2, the second
	// runs from 3 to 5, and start becomes 6, leaving "A" and "B".
	for (std::size_t start = 0; start <= text.size();) {
		const std::size_t end = std::min(text.find('+', start), text.size());
		std::string_view part = text.substr(start, end - start);
		while (!part.empty() && part.front() == ' ')
			part.remove_prefix(1);
		while (!part.empty() && part.back() == ' ')
			part.remove_suffix(1);
		if (!part.empty())
			parts.emplace_back(part);
		start = end + 1;
	}
	return parts;
}

std::string JoinParts(const std::vector<std::string>& parts)
{
	std::string joined;
	for (const std::string& part : parts)
		joined += (joined.empty() ? "" : "+") + part;
	return joined;
}

std::string PatchesOf(Console console, const std::vector<std::string>& parts)
{
	std::vector<std::string> patches;
	for (const std::string& part : parts) {
		const std::optional<PartEffect> effect = EffectOfPart(console, part);
		patches.push_back(effect ? PrintedEffect(console, *effect) : part);
	}
	return JoinParts(patches);
}

std::string CodesOfPatches(Console console, const std::vector<std::string>& patches)
{
	std::vector<std::string> codes;
	for (const std::string& patch : patches) {
		const std::optional<PartEffect> effect = EffectOfPart(console, patch);
		const std::optional<std::string> code =
			effect ? CodeOfEffect(console, *effect) : std::nullopt;
		codes.push_back(code ? *code : patch);
	}
	return JoinParts(codes);
}

namespace {

// What a part read as each device is, in Device's order: a Game Genie code is what it should be.
constexpr std::array<std::string_view, 8> kDeviceNotes = {"", "", "Pro Action Replay code",
	"GameShark code", "Action Replay code", "CodeBreaker code", "Xploder code", "template"};

// HintOf finds the suggestion by this exact wording, so it has to match the text of the reasons.
constexpr std::string_view kHintStart = "did you mean '";
constexpr std::string_view kHintEnd = "'?";

// A raw patch outside ROM: a RAM write, or, where its address is likely a ROM address printed
// short, the reason with the patch it likely means.
std::string NotRomFinding(Console console, const std::string& part, const Reading& reading)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	if (form.kind == FormKind::Patch &&
		RegionAt(console, PrintedAddressOf(form)).likelyUnprintedRom)
		return NotRomReason(console, form);
	return reading.where == MemoryKind::Ram ? "RAM write" : "not a ROM patch";
}

std::string FindingOf(Console console, const std::string& part)
{
	std::array<Reading, kMostReadings> readings;
	const std::size_t count = IdentifyItem(part, console, readings);
	// With no reading at all, the finding is the reason the part could not be read.
	if (count == 0) {
		FormReading form;
		std::string reason;
		ReadForm(console, part, form, reason);
		return reason;
	}
	// Only the first reading counts. A raw patch in ROM needs no remark, so its finding is empty.
	const Reading& reading = readings[0];
	if (reading.device == Device::Raw)
		return reading.where == MemoryKind::Rom ? "" : NotRomFinding(console, part, reading);
	return std::string(kDeviceNotes[static_cast<std::size_t>(reading.device)]);
}

}  // namespace

std::string NoteOf(Console console, const std::vector<std::string>& parts)
{
	for (const std::string& part : parts) {
		if (std::string finding = FindingOf(console, part); !finding.empty())
			return finding;
	}
	return "";
}

std::optional<std::string> HintOf(Console console, const std::string& part)
{
	const std::string finding = FindingOf(console, part);
	const std::size_t start = finding.find(kHintStart);
	if (start == std::string::npos)
		return std::nullopt;
	// In "x: did you mean 'AB'?" start is 3 and the opening phrase is 14 long, so from is 17, the
	// closing quote is at 19, and the two characters between are the hint.
	const std::size_t from = start + kHintStart.size();
	const std::size_t end = finding.find('\'', from);
	// One suggestion only: of "did you mean 'A' or 'B'?" the user picks.
	if (end == std::string::npos || finding.compare(end, kHintEnd.size(), kHintEnd) != 0)
		return std::nullopt;
	return finding.substr(from, end - from);
}

std::string CopiedLine(Console console, const CheatEntry& entry)
{
	return JoinParts(entry.parts) + " = " + PatchesOf(console, entry.parts) + "\t" +
		entry.description;
}
