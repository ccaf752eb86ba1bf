// SPDX-License-Identifier: MIT
// RetroArch's .cht as cheat_manager_save writes it: every value in double quotes, the count as
// "cheats", each cheat's desc, code, enable and the fields of its cheat engine. RetroArch sorts the
// keys as it writes; this writer keeps them in the order of the cheats, which RetroArch reads the
// same, so that a saved file differs from its source only in the entries that changed.
#include "FormatFunctions.h"
#include "RetroArchSettings.h"
#include "CheatText.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "RetroArch";

void Setting(std::string& out, std::string_view key, std::string_view value)
{
	out += key;
	out += " = \"";
	out += value;
	out += "\"\n";
}

std::string Joined(const std::vector<std::string>& parts)
{
	std::string code;
	for (const std::string& part : parts) {
		if (!code.empty())
			code += '+';
		code += part;
	}
	return code;
}

void WriteEntry(const CheatEntry& entry, long index, std::string& out, EntryLosses& losses)
{
	std::string prefix = "cheat" + std::to_string(index) + "_";
	Setting(out, prefix + "desc",
		Carried(entry.description, "\"", '\'', "its description", kName, losses));
	Setting(out, prefix + "code",
		Carried(Joined(entry.parts), "\"", '\'', "its code", kName, losses));
	Setting(out, prefix + "enable", entry.enabled ? "true" : "false");
	for (const auto& [field, value] : entry.fields)
		Setting(out, prefix + field, Carried(value, "\"", '\'', "its " + field, kName, losses));
}

// Kept text with its count lines saying count; gives whether it held one.
bool RecountInto(std::string_view kept, size_t count, std::string& out)
{
	bool counted = false;
	TextLines lines(kept);
	TextLine line;
	while (lines.Next(line)) {
		std::optional<RetroArchSetting> setting = RetroArchSettingOf(line.text);
		if (setting && setting->key == "cheats") {
			counted = true;
			if (setting->value != std::to_string(count)) {
				Setting(out, "cheats", std::to_string(count));
				continue;
			}
		}
		out += line.bytes;
	}
	return counted;
}

}  // namespace

void WriteRetroArch(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == CheatFormat::RetroArch;
	size_t count = file.entries.size();
	std::string body;
	bool counted = false;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		long index = static_cast<long>(i);
		if (sameFormat)
			counted |= RecountInto(entry.leading, count, body);
		if (KeepsSource(file, entry, CheatFormat::RetroArch, index))
			AppendSource(body, entry.source);
		else
			WriteEntry(entry, index, body, entryLosses);
	}
	if (sameFormat)
		counted |= RecountInto(file.trailing, count, body);
	if (!counted)
		Setting(out, "cheats", std::to_string(count));
	out += body;
}
