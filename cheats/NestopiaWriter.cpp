// SPDX-License-Identifier: MIT
// Nestopia's cheat XML as Cheats::Export writes it: <cheats version="1.0">, one <cheat> a code with
// its enabled flag, its Game Genie code where it has one, its address, value and compare as
// "0x" and upper-case digits, and its description. Nestopia keeps one code a cheat, so an entry of
// several parts becomes one cheat each.
#include <sstream>
#include <pugixml.hpp>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "Nestopia";

void AddCheat(pugi::xml_node& root, const CheatEntry& entry, const PartEffect& effect)
{
	pugi::xml_node cheat = root.append_child("cheat");
	cheat.append_attribute("enabled") = entry.enabled ? "1" : "0";
	for (const auto& [field, value] : entry.fields) {
		if (field == "game")
			cheat.append_attribute("game") = value.c_str();
	}
	if (std::optional<std::string> code = CodeOfEffect(Console::Nes, effect))
		cheat.append_child("genie").text() = code->c_str();
	cheat.append_child("address").text() = ("0x" + HexDigits(effect.address, 4, true)).c_str();
	cheat.append_child("value").text() = ("0x" + HexDigits(effect.value, 2, true)).c_str();
	if (effect.compare)
		cheat.append_child("compare").text() = ("0x" + HexDigits(*effect.compare, 2, true)).c_str();
	if (!entry.description.empty())
		cheat.append_child("description").text() = entry.description.c_str();
}

}  // namespace

void WriteNestopia(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	pugi::xml_document document;
	pugi::xml_node root = document.append_child("cheats");
	root.append_attribute("version") = "1.0";
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		if (!IsUtf8(entry.description) || entry.description.find('\0') != std::string::npos) {
			entryLosses.LeaveOut("its description is not UTF-8 text, which Nestopia's XML needs");
			continue;
		}
		std::optional<std::vector<PartEffect>> effects =
			OneConsolesPatches(file, entry, Console::Nes, kName, entryLosses);
		if (!effects)
			continue;
		for (const PartEffect& effect : *effects)
			AddCheat(root, entry, effect);
	}
	std::ostringstream stream;
	document.save(stream, "\t", pugi::format_default, pugi::encoding_utf8);
	out += stream.str();
}
