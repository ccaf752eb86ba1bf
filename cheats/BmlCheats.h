// SPDX-License-Identifier: MIT
// The cheat lists of bsnes and Snes9x in BML, the indented markup both read and write:
//
//   cheat
//     name: Infinite lives
//     code: 7e0dbe=09+7e0dbf=01
//     enable
//
// A node's name is made of letters, digits, '-' and '.'; "name: value" holds the rest of its
// line, trimmed; a deeper indentation makes a child; blank lines and lines starting with "//"
// are skipped. Both emulators store each code decoded, in lower case: "aaaaaa=dd" or
// "aaaaaa=cc?dd" (cc the compare value), "aaaa=dd" for the Game Boy in bsnes.
#ifndef CHEATS_BML_CHEATS_H
#define CHEATS_BML_CHEATS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheatFormats.h"

// Reads the "cheat" nodes of bytes into file's entries, the parts as the file writes them; every
// other node is kept as text. False with error set when bytes are not BML.
bool ReadBmlCheats(std::string_view bytes, CheatFile& file, std::string& error);

// Whether the first node of bytes is a cheat, and nothing before it is not BML.
bool StartsWithBmlCheat(std::string_view bytes);

// A code as the BML lists store it, "7e0dbe=09" or "7e0dbe=cc?09", as a printed patch
// ("7E0DBE:09", "7E0DBE?CC:09"); none for any other text.
std::optional<std::string> PatchOfDecodedCode(std::string_view code);

// Writes the entries in the emulators' shared layout: each cheat's codes decoded as
// PatchOfDecodedCode reads them. formatName names the format in reports; consoles lists the
// consoles the format holds.
void WriteBmlCheats(const CheatFile& file, CheatFormat format, std::string_view formatName,
	std::vector<Console> consoles, std::string& out, std::vector<CheatLoss>& losses);

#endif  // CHEATS_BML_CHEATS_H
