// SPDX-License-Identifier: MIT
#include "RetroArchCores.h"

#include <array>

#include "CheatText.h"
#include "PartEffect.h"
#include "PrintedForms.h"
#include "WriteRules.h"

namespace {

// How a core wants an entry's parts: each one entry of its own, or apart by kind.
enum class Split { None, EachPart, GameGenieApart };

struct CoreRow {
	RetroArchCore core;
	std::string_view name;
	Split split;
	bool decoded;      // patches and codes written decoded in lower case ("7e0dbe=cc?09")
	bool dashedCodes;  // Game Genie codes written with their dashes
};

constexpr std::array<CoreRow, 4> kCores = {{
	{RetroArchCore::Bsnes, "bsnes", Split::EachPart, true, false},
	{RetroArchCore::Snes9x, "snes9x", Split::None, false, true},
	{RetroArchCore::Mesen, "mesen", Split::EachPart, false, false},
	{RetroArchCore::Gambatte, "gambatte", Split::GameGenieApart, false, false},
}};

const CoreRow& RowOf(RetroArchCore core)
{
	for (const CoreRow& row : kCores) {
		if (row.core == core)
			return row;
	}
	return kCores.front();
}

bool IsGameGenieCode(Console console, std::string_view part)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	return form.kind == FormKind::Code;
}

std::string Decoded(Console console, const PartEffect& effect)
{
	std::string code = HexDigits(effect.address, AddressDigits(console), false) + "=";
	if (effect.compare)
		code += HexDigits(*effect.compare, 2, false) + "?";
	return code + HexDigits(effect.value, ValueDigits(console), false);
}

// The part as the core reads it; none, with the entry reported, when it cannot.
std::optional<std::string> CorePart(const CoreRow& row, Console console, const std::string& part,
	EntryLosses& losses)
{
	if (row.decoded || (!IsGameGenieCode(console, part) && row.dashedCodes)) {
		std::optional<PartEffect> effect = EffectOfPart(console, part);
		if (!effect) {
			if (!row.decoded)
				return part;
			losses.LeaveOut(
				"'" + part + "' is no code or patch the " + std::string(row.name) + " core reads");
			return std::nullopt;
		}
		return Decoded(console, *effect);
	}
	if (row.dashedCodes) {
		FormReading form;
		std::string reason;
		ReadForm(console, part, form, reason);
		return PrintedCode(console, form.letters.View());
	}
	return part;
}

// The entry's parts in the groups the core needs, each group one entry.
std::vector<std::vector<std::string>> Groups(const CoreRow& row, Console console,
	const std::vector<std::string>& parts)
{
	std::vector<std::vector<std::string>> groups;
	if (row.split == Split::EachPart) {
		for (const std::string& part : parts)
			groups.push_back({part});
	} else if (row.split == Split::GameGenieApart) {
		std::vector<std::string> codes, others;
		for (const std::string& part : parts)
			(IsGameGenieCode(console, part) ? codes : others).push_back(part);
		for (auto* group : {&codes, &others}) {
			if (!group->empty())
				groups.push_back(std::move(*group));
		}
	} else {
		groups.push_back(parts);
	}
	return groups;
}

}  // namespace

std::optional<RetroArchCore> RetroArchCoreNamed(std::string_view name)
{
	for (const CoreRow& row : kCores) {
		if (row.name == name)
			return row.core;
	}
	return std::nullopt;
}

std::string RetroArchCoreNames()
{
	std::string names;
	for (const CoreRow& row : kCores) {
		if (!names.empty())
			names += ", ";
		names += row.name;
	}
	return names;
}

CoreFile FileForCore(RetroArchCore core, const CheatFile& file, std::vector<CheatLoss>& losses)
{
	const CoreRow& row = RowOf(core);
	CoreFile result;
	result.file.format = file.format;
	result.file.console = file.console;
	result.file.place = file.place;
	result.file.trailing = file.trailing;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		std::optional<Console> console = ConsoleToConvert(file, entryLosses);
		if (!console)
			continue;
		std::vector<std::string> parts;
		bool taken = true;
		for (const std::string& part : entry.parts) {
			std::optional<std::string> corePart = CorePart(row, *console, part, entryLosses);
			taken = taken && corePart;
			if (corePart)
				parts.push_back(*corePart);
		}
		if (!taken)
			continue;
		std::vector<std::vector<std::string>> groups = Groups(row, *console, parts);
		if (groups.empty())
			groups.emplace_back();
		for (size_t g = 0; g < groups.size(); g++) {
			CheatEntry& written = result.file.entries.emplace_back(entry);
			written.parts = std::move(groups[g]);
			if (groups.size() > 1) {
				written.description +=
					" (" + std::to_string(g + 1) + "/" + std::to_string(groups.size()) + ")";
				written.leading = g == 0 ? entry.leading : std::string();
			}
			if (written.parts != entry.parts || g > 0)
				written.Edited();
			result.origins.push_back(i);
		}
	}
	return result;
}
