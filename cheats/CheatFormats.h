// SPDX-License-Identifier: MIT
// The cheat-file formats, one row each in one table: the name --to and --from take, whether the
// format is binary, and its reader, its writer and its bid. A bid looks at a file's first bytes
// and says how sure it is that they are of its format (0: not at all, 100: certain), so a file is
// read by the format that bids highest, as an archive library picks its reader.
//
// A reader takes a whole file or fails with one line that says where and why. A writer writes
// every entry it can hold and reports each entry it cannot hold whole: the entry is then left out,
// or written without what the report names.
#ifndef CHEATS_CHEAT_FORMATS_H
#define CHEATS_CHEAT_FORMATS_H

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CheatFile.h"

struct CheatLoss {
	size_t entry = 0;  // its place in the file's entries
	std::string message;
	bool leftOut = false;  // the entry is not written at all
};

using CheatBid = int (*)(std::string_view bytes);
// Reads bytes into file, whose console is set beforehand when it is known; false with error set
// ("line 3: ...") when the bytes are not a file of the format, and error empty when they are.
using CheatReader = bool (*)(std::string_view bytes, CheatFile& file, std::string& error);
using CheatWriter = void (*)(const CheatFile& file, std::string& out,
	std::vector<CheatLoss>& losses);

struct CheatFormatInfo {
	CheatFormat format;
	std::string_view name;   // "retroarch", "bsnes", ...
	std::string_view title;  // "RetroArch .cht", ...
	bool binary;
	CheatBid bid;
	CheatReader read;
	CheatWriter write;
};

std::span<const CheatFormatInfo> CheatFormats();
const CheatFormatInfo* CheatFormatNamed(std::string_view name);
const CheatFormatInfo& CheatFormatOf(CheatFormat format);
// The format whose bid for bytes is highest, or none when no format bids more than least.
const CheatFormatInfo* RecognisedCheatFormat(std::string_view bytes, int least = 0);

// The bid above which a file is one of its format beyond doubt: code lists are also .pat and
// mGBA files to the letter, and are read as lists where a list is expected.
inline constexpr int kCertainBid = 50;
// "retroarch, bsnes, ...": the names for messages and help.
std::string CheatFormatNames();

// The longest description or code a reader takes: beyond it a file is not one players keep.
inline constexpr size_t kLongestCheatText = 64 * 1024;

#endif  // CHEATS_CHEAT_FORMATS_H
