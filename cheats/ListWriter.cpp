// SPDX-License-Identifier: MIT
// A plain list: "CODE<TAB>description", '+' between parts. It holds neither an enabled flag nor
// a blank inside a code.
#include "FormatFunctions.h"
#include "WriteRules.h"

namespace {

constexpr std::string_view kName = "a plain list";

}  // namespace

void WriteList(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	bool sameFormat = file.format == CheatFormat::List;
	for (size_t i = 0; i < file.entries.size(); i++) {
		const CheatEntry& entry = file.entries[i];
		EntryLosses entryLosses(losses, i);
		// An entry that PutKept takes is done here, so the checks and notes below don't apply to
		// it.
		if (PutKept(file, i, CheatFormat::List, out))
			continue;
		if (entry.parts.empty()) {
			entryLosses.LeaveOut("it has no code, which a plain list needs");
			continue;
		}
		if (entry.enabled)
			entryLosses.Note("written without its enabled flag, which a plain list has not");
		std::string code;
		for (const std::string& part : entry.parts) {
			if (!code.empty())
				code += '+';
			// ReadList ends a code at its first blank, splits it at '+' and skips a line starting
			// with '#', so these characters in a part would change how it reads back.
			code += Carried(part, " \t\v\f#+", '_', "its code", kName, entryLosses);
		}
		out += code;
		if (!entry.description.empty()) {
			out += '\t';
			out += Carried(entry.description, "", ' ', "its description", kName, entryLosses);
		}
		out += '\n';
	}
	// The trailing lines use the syntax of the format they came from, so they go back only into a
	// list.
	if (sameFormat)
		out += file.trailing;
}
