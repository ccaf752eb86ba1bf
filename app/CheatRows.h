// SPDX-License-Identifier: MIT
#ifndef CHEAT_ROWS_H
#define CHEAT_ROWS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheatFile.h"
#include "Console.h"

// What the cheat window shows of an entry and copies of it, read the way the cheat-file library
// reads its parts: a part's patch is its effect, and its note what the part really is.

// The parts of a text, as the entry's code or patch column shows them: joined by '+'.
std::vector<std::string> SplitParts(std::string_view text);
std::string JoinParts(const std::vector<std::string>& parts);

// Each part's patch, joined by '+'; a part that has none is shown as written.
std::string PatchesOf(Console console, const std::vector<std::string>& parts);
// Each patch's code, joined by '+': what a patch typed into the patch column makes the code
// column; a patch that no code can make is kept as written.
std::string CodesOfPatches(Console console, const std::vector<std::string>& patches);
// The first finding among the parts: another device's code, a RAM write, a template, or why a
// part is no code or patch of the console (with its "did you mean" where a typo explains it).
std::string NoteOf(Console console, const std::vector<std::string>& parts);
// The part a finding's "did you mean" suggests, where it suggests one.
std::optional<std::string> HintOf(Console console, const std::string& part);
// The line Ctrl+C copies: "CODE = PATCH<TAB>DESCRIPTION".
std::string CopiedLine(Console console, const CheatEntry& entry);

#endif
