// SPDX-License-Identifier: MIT
// Mesen's cheat JSON as CheatCodes.Save writes it: indented by two, the keys in the order of its
// CheatCode class, the type by name, the codes one a line. Mesen holds one type a cheat, so an
// entry whose parts are of several types becomes one cheat of each, under the same description.
// Each part is stored as the type its console's cheats take: Game Genie codes as they are, a
// patch of the NES as NesCustom, of the SNES as a Pro Action Replay code, of the Game Boy's ROM as
// a Game Genie code and of its RAM as a GameShark code.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "MesenTypes.h"
#include "PrintedForms.h"
#include "WriteRules.h"

namespace {

using Json = nlohmann::ordered_json;

struct TypedCode {
	std::string_view type;
	std::string code;
};

std::string_view KeptType(const CheatEntry& entry)
{
	for (const auto& [field, value] : entry.fields) {
		if (field == "Type")
			return value;
	}
	return {};
}

std::optional<TypedCode> GameGenieCode(Console console, std::string_view part)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	if (form.kind != FormKind::Code)
		return std::nullopt;
	std::string_view type = console == Console::Nes ? "NesGameGenie"
		: console == Console::Snes                  ? "SnesGameGenie"
													: "GbGameGenie";
	return TypedCode{type, PrintedCode(console, form.letters.View())};
}

std::optional<TypedCode> PatchCode(Console console, const PartEffect& effect)
{
	switch (console) {
		case Console::Nes: {
			std::string code =
				HexDigits(effect.address, 4, true) + ":" + HexDigits(effect.value, 2, true);
			if (effect.compare)
				code += ":" + HexDigits(*effect.compare, 2, true);
			return TypedCode{"NesCustom", code};
		}
		case Console::Snes:
			if (effect.compare)
				return std::nullopt;
			return TypedCode{"SnesProActionReplay",
				HexDigits(effect.address, 6, true) + HexDigits(effect.value, 2, true)};
		case Console::GameBoy:
			if (PatchesRom(console, effect)) {
				std::optional<std::string> code = CodeOfEffect(console, effect);
				if (!code)
					return std::nullopt;
				return TypedCode{"GbGameGenie", *code};
			}
			if (effect.compare)
				return std::nullopt;
			return TypedCode{"GbGameShark",
				"01" + HexDigits(effect.value, 2, true) +
					HexDigits(effect.address & 0xFF, 2, true) +
					HexDigits(effect.address >> 8, 2, true)};
		default:
			return std::nullopt;
	}
}

// The part as a code of one of Mesen's types; a part no form reads keeps the type its entry was
// read with.
std::optional<TypedCode> TypedPart(Console console, std::string_view part,
	std::string_view keptType)
{
	if (std::optional<TypedCode> code = GameGenieCode(console, part))
		return code;
	if (std::optional<PartEffect> effect = EffectOfPart(console, part))
		return PatchCode(console, *effect);
	if (!keptType.empty())
		return TypedCode{keptType, std::string(part)};
	return std::nullopt;
}

Json CheatOf(const CheatEntry& entry, std::string_view type, const std::string& codes)
{
	Json cheat = Json::object();
	cheat["Description"] = entry.description;
	cheat["Type"] = type;
	cheat["Enabled"] = entry.enabled;
	cheat["Codes"] = codes;
	return cheat;
}

void AddEntry(const CheatFile& file, const CheatEntry& entry, Json& cheats, EntryLosses& losses)
{
	std::optional<Console> console = ConsoleToConvert(file, losses);
	if (!console)
		return;
	if (*console != Console::Nes && *console != Console::Snes && *console != Console::GameBoy) {
		losses.LeaveOut("Mesen holds no " + std::string(ConsoleTitle(*console)) + " cheats");
		return;
	}
	if (!IsUtf8(entry.description)) {
		losses.LeaveOut("its description is not UTF-8, which Mesen's JSON needs");
		return;
	}
	if (entry.parts.empty()) {
		losses.LeaveOut("it has no code, which Mesen needs");
		return;
	}
	std::string_view keptType =
		file.format == CheatFormat::Mesen ? KeptType(entry) : std::string_view();
	std::vector<std::pair<std::string_view, std::string>> groups;  // codes by type, in order
	for (const std::string& part : entry.parts) {
		std::optional<TypedCode> code = TypedPart(*console, part, keptType);
		if (!code || !IsUtf8(code->code)) {
			losses.LeaveOut(
				"'" + part + "' is no code Mesen takes for " + std::string(ConsoleTitle(*console)));
			return;
		}
		auto group = std::find_if(groups.begin(), groups.end(),
			[&](const auto& g) { return g.first == code->type; });
		if (group == groups.end())
			groups.emplace_back(code->type, code->code);
		else
			group->second += "\n" + code->code;
	}
	if (groups.size() > 1)
		losses.Note("its parts are of " + std::to_string(groups.size()) +
			" types, written as as many Mesen cheats");
	for (const auto& [type, codes] : groups)
		cheats.push_back(CheatOf(entry, type, codes));
}

}  // namespace

void WriteMesen(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	Json cheats = Json::array();
	for (size_t i = 0; i < file.entries.size(); i++) {
		EntryLosses entryLosses(losses, i);
		AddEntry(file, file.entries[i], cheats, entryLosses);
	}
	Json document = Json::object();
	document["Cheats"] = std::move(cheats);
	// Every text was checked to be UTF-8, which the library's writing needs.
	out += document.dump(2, ' ', false, Json::error_handler_t::replace);
}
