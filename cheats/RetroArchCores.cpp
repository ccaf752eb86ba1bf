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

// How a core wants a Game Genie code: as the entry holds it, printed with the console's dashes
// and in upper case, or decoded in lower case ("7e0dbe=09").
enum class CodeForm { Kept, Printed, Decoded };

// How a core wants any other part, through its effect: as the entry holds it, decoded in lower
// case ("7e0dbe=cc?09"), printed ("8075?05:09"), as Genesis Plus GX and PicoDrive read a Game
// Gear patch with a compare value ("CCAAAA:VV", else printed), or as mGBA reads a Game Boy part
// (a RAM write a GameShark code "01VVLLHH", a ROM patch its Game Genie code). A part without an
// effect is written as the entry holds it, but where the core takes codes decoded.
enum class PatchForm { Kept, Decoded, Printed, Fusion, GameShark };

constexpr unsigned ConsoleBit(Console console)
{
	return 1u << static_cast<unsigned>(console);
}

constexpr unsigned kAnyConsole = ~0u;

struct CoreRow {
	RetroArchCore core;
	std::string_view name;
	unsigned consoles;  // ConsoleBit of each console whose cheats the core reads
	Split split;
	CodeForm codes;
	PatchForm patches;
	size_t longest;  // the longest code field the core reads whole; 0 for no limit
};

constexpr unsigned kSega = ConsoleBit(Console::Genesis) | ConsoleBit(Console::GameGear);

constexpr std::array<CoreRow, 10> kCores = {{
	{RetroArchCore::Bsnes, "bsnes", kAnyConsole, Split::EachPart, CodeForm::Decoded,
		PatchForm::Decoded, 0},
	{RetroArchCore::Snes9x, "snes9x", kAnyConsole, Split::None, CodeForm::Printed,
		PatchForm::Decoded, 0},
	{RetroArchCore::Mesen, "mesen", kAnyConsole, Split::EachPart, CodeForm::Kept, PatchForm::Kept,
		0},
	{RetroArchCore::Gambatte, "gambatte", kAnyConsole, Split::GameGenieApart, CodeForm::Kept,
		PatchForm::Kept, 0},
	// strtok on "+,;._ " of at most 1023 bytes; six or eight letters, "AAAA:VV", "AAAA?CC:VV".
	{RetroArchCore::Fceumm, "fceumm", ConsoleBit(Console::Nes), Split::None, CodeForm::Printed,
		PatchForm::Printed, 1023},
	// The same forms, copied into 256 bytes unchecked.
	{RetroArchCore::Nestopia, "nestopia", ConsoleBit(Console::Nes), Split::None, CodeForm::Printed,
		PatchForm::Printed, 255},
	// strtok on "+" of at most 255 bytes; "XXXX-XXXX", "AAAAAA:VVVV"; "XXX-XXX-XXX", "AAAA:VV",
	// "CCAAAA:VV".
	{RetroArchCore::GenesisPlusGx, "genesis_plus_gx", kSega, Split::None, CodeForm::Printed,
		PatchForm::Fusion, 255},
	// The same forms, copied into 256 bytes unchecked.
	{RetroArchCore::Picodrive, "picodrive", kSega, Split::None, CodeForm::Printed,
		PatchForm::Fusion, 255},
	// Codes apart at white space or "+"; "XXX-XXX-XXX" and eight GameShark digits.
	{RetroArchCore::Mgba, "mgba", ConsoleBit(Console::GameBoy), Split::None, CodeForm::Printed,
		PatchForm::GameShark, 0},
	// Its retro_cheat_set ignores the code.
	{RetroArchCore::Sameboy, "sameboy", 0, Split::None, CodeForm::Kept, PatchForm::Kept, 0},
}};

const CoreRow& RowOf(RetroArchCore core)
{
	for (const CoreRow& row : kCores) {
		if (row.core == core)
			return row;
	}
	return kCores.front();
}

std::string Decoded(Console console, const PartEffect& effect)
{
	std::string code = HexDigits(effect.address, AddressDigits(console), false) + "=";
	if (effect.compare)
		code += HexDigits(*effect.compare, 2, false) + "?";
	return code + HexDigits(effect.value, ValueDigits(console), false);
}

// A Game Boy part as mGBA reads it; none, with the entry reported, when it cannot.
std::optional<std::string> GameSharkOrCode(const CoreRow& row, Console console,
	const PartEffect& effect, EntryLosses& losses)
{
	if (PatchesRom(console, effect)) {
		std::optional<std::string> code = CodeOfEffect(console, effect);
		if (!code)
			losses.LeaveOut("no Game Genie code makes '" + PrintedEffect(console, effect) +
				"', which the " + std::string(row.name) + " core reads only as one");
		return code;
	}
	if (effect.compare) {
		losses.LeaveOut("the " + std::string(row.name) +
			" core's RAM writes hold no compare value ('" + PrintedEffect(console, effect) + "')");
		return std::nullopt;
	}
	return "01" + HexDigits(effect.value, 2, true) + HexDigits(effect.address & 0xFF, 2, true) +
		HexDigits(effect.address >> 8, 2, true);
}

std::optional<std::string> WrittenEffect(const CoreRow& row, Console console,
	const PartEffect& effect, EntryLosses& losses)
{
	switch (row.patches) {
		case PatchForm::Decoded:
			return Decoded(console, effect);
		case PatchForm::Fusion:
			if (effect.compare && console == Console::GameGear)
				return HexDigits(*effect.compare, 2, true) + HexDigits(effect.address, 4, true) +
					":" + HexDigits(effect.value, 2, true);
			return PrintedEffect(console, effect);
		case PatchForm::GameShark:
			return GameSharkOrCode(row, console, effect, losses);
		default:
			return PrintedEffect(console, effect);
	}
}

// The part as the core reads it; none, with the entry reported, when it cannot.
std::optional<std::string> CorePart(const CoreRow& row, Console console, const std::string& part,
	EntryLosses& losses)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	bool code = form.kind == FormKind::Code;
	if (code && row.codes == CodeForm::Printed)
		return PrintedCode(console, form.letters.View());
	if (code ? row.codes == CodeForm::Kept : row.patches == PatchForm::Kept)
		return part;
	std::optional<PartEffect> effect = EffectOfPart(console, part);
	if (!effect) {
		if (row.codes != CodeForm::Decoded)
			return part;
		losses.LeaveOut(
			"'" + part + "' is no code or patch the " + std::string(row.name) + " core reads");
		return std::nullopt;
	}
	if (code)
		return Decoded(console, *effect);
	return WrittenEffect(row, console, *effect, losses);
}

bool IsGameGenieCode(Console console, std::string_view part)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	return form.kind == FormKind::Code;
}

// The group cut into groups whose code fields, the parts joined by '+', are at most longest.
void AppendFitted(std::vector<std::vector<std::string>>& groups, std::vector<std::string> group,
	size_t longest)
{
	std::vector<std::string> fitted;
	size_t length = 0;
	for (std::string& part : group) {
		size_t added = fitted.empty() ? part.size() : part.size() + 1;
		if (longest != 0 && !fitted.empty() && length + added > longest) {
			groups.push_back(std::move(fitted));
			fitted.clear();
			added = part.size();
			length = 0;
		}
		length += added;
		fitted.push_back(std::move(part));
	}
	if (!fitted.empty())
		groups.push_back(std::move(fitted));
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
				AppendFitted(groups, std::move(*group), row.longest);
		}
	} else {
		AppendFitted(groups, parts, row.longest);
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
		if ((row.consoles & ConsoleBit(*console)) == 0) {
			entryLosses.LeaveOut("the " + std::string(row.name) + " core reads no " +
				std::string(ConsoleTitle(*console)) + " cheats");
			continue;
		}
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
