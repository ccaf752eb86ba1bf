// SPDX-License-Identifier: MIT
// The .pat as Genesis Plus GX's cheat menu writes it: "CODE<TAB>DESCRIPTION" and then "ON" or
// "OFF", one code a cheat (an entry of several parts becomes one cheat each), the description cut
// to its 62 characters. A Genesis part is its Game Genie code or its patch "AAAAAA:DDDD"; a Game
// Gear part its nine-letter Game Genie code, or for RAM (C000 and above) "00AAAA:DD".
#include "CheatText.h"
#include "FormatFunctions.h"
#include "PrintedForms.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "Genesis Plus GX";
constexpr size_t kLongestDescription = 62;

// The code of a part as the .pat holds it, or none.
std::optional<std::string> PatCode(Console console, const std::string& part)
{
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	if (form.kind == FormKind::Code && (console == Console::Genesis || form.letters.Length() == 9))
		return PrintedCode(console, form.letters.View());
	std::optional<PartEffect> effect = EffectOfPart(console, part);
	if (!effect)
		return std::nullopt;
	if (console == Console::Genesis)
		return effect->compare ? std::nullopt
							   : std::optional<std::string>(PrintedEffect(console, *effect));
	if (effect->address >= 0xC000 && effect->address <= 0xFFFF && !effect->compare)
		return "00" + PrintedEffect(console, *effect);
	if (!effect->compare)
		return std::nullopt;
	return CodeOfEffect(console, *effect);
}

}  // namespace

void WritePat(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == CheatFormat::Pat;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		if (PutKept(file, i, CheatFormat::Pat, out))
			continue;
		std::optional<Console> console = ConsoleToConvert(file, entryLosses);
		if (!console)
			continue;
		if (*console != Console::Genesis && *console != Console::GameGear) {
			entryLosses.LeaveOut("a .pat holds Genesis and Game Gear cheats only");
			continue;
		}
		if (entry.parts.empty()) {
			entryLosses.LeaveOut("it has no code, which a .pat needs");
			continue;
		}
		std::vector<std::string> codes;
		for (const std::string& part : entry.parts) {
			std::optional<std::string> code = PatCode(*console, part);
			if (!code) {
				entryLosses.LeaveOut("'" + part + "' is no code Genesis Plus GX reads for the " +
					std::string(ConsoleTitle(*console)));
				break;
			}
			codes.push_back(*code);
		}
		if (codes.size() != entry.parts.size())
			continue;
		if (codes.size() > 1)
			entryLosses.Note(
				"its " + std::to_string(codes.size()) + " parts are written as as many cheats");
		std::string description =
			Carried(entry.description, "", ' ', "its description", kName, entryLosses);
		if (description.size() > kLongestDescription) {
			entryLosses.Note("its description is cut to the " +
				std::to_string(kLongestDescription) + " characters Genesis Plus GX keeps");
			description.resize(kLongestDescription);
		}
		for (const std::string& code : codes)
			out += code + "\t" + description + "\n" + (entry.enabled ? "ON" : "OFF") + "\n";
	}
	if (sameFormat)
		out += file.trailing;
}
