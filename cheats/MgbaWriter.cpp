// SPDX-License-Identifier: MIT
// mGBA's .cheats as mCheatSaveFile writes it: for each cheat "!disabled" when it is, its
// directives, "# Name", and its codes one a line, as the entry holds them.
#include "FormatFunctions.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "mGBA";

}  // namespace

void WriteMgba(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == CheatFormat::Mgba;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		if (KeepsSource(file, entry, CheatFormat::Mgba, static_cast<long>(i))) {
			AppendSource(out, entry.source);
			continue;
		}
		if (entry.parts.empty()) {
			entryLosses.LeaveOut("it has no code, which mGBA needs");
			continue;
		}
		if (!entry.enabled)
			out += "!disabled\n";
		for (const auto& [field, value] : entry.fields) {
			if (sameFormat && field == "directive")
				out += "!" + value + "\n";
		}
		out += "# " + Carried(entry.description, "", ' ', "its description", kName, entryLosses) +
			"\n";
		for (const std::string& part : entry.parts)
			out += Carried(part, "", ' ', "its code", kName, entryLosses) + "\n";
	}
	if (sameFormat)
		out += file.trailing;
}
