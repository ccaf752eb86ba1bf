// SPDX-License-Identifier: MIT
// A cheat file as every emulator format holds it: its console and a list of entries, each with a
// description, an enabled flag and its parts. A part is a code or a patch in its printed form
// ("SXIOPO", "DD62-6DAD", "7E0DBE:09", "8075?05:09"), or, where the file holds another device's
// code, that code as written.
//
// Saving rewrites only what changed: an entry read from a text file keeps its own bytes in
// source, and its writer puts them back unchanged while the entry's format, console and index are
// those it was read with. Whoever edits an entry clears its source (Edited()).
#ifndef CHEATS_CHEAT_FILE_H
#define CHEATS_CHEAT_FILE_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Console.h"

enum class CheatFormat {
	RetroArch,
	Bsnes,
	Snes9x,
	Fceux,
	Mesen,
	Nestopia,
	Mgba,
	Pat,
	Mister,
	SameBoy,
	List
};

struct CheatEntry {
	std::string description;
	bool enabled = false;
	std::vector<std::string> parts;
	// Fields of the entry that its format holds beyond these, in the file's order, such as
	// RetroArch's cheatN_handler; a writer of the same format writes them back.
	std::vector<std::pair<std::string, std::string>> fields;
	// Where the entry starts in its file: a line, or for a binary format a record, from 1; 0 for
	// an entry that no file holds.
	long line = 0;
	// The text before the entry that belongs to no entry (comments, blank lines), kept in place.
	std::string leading;
	// The entry's own bytes in its file; empty once edited or for a new entry.
	std::string source;
	// The entry's number in its file where the format numbers them (RetroArch's N), else its place.
	long index = -1;

	void Edited() { source.clear(); }
};

// How a format's entries are counted in messages: by the line they start on, or one by one.
enum class EntryPlace { Line, Record };

struct CheatFile {
	CheatFormat format = CheatFormat::List;
	EntryPlace place = EntryPlace::Line;
	std::optional<Console> console;
	std::vector<CheatEntry> entries;
	// The text after the last entry that belongs to none.
	std::string trailing;
	// Whether the file started with a byte-order mark, which its own format's writer puts back.
	bool byteOrderMark = false;
};

#endif  // CHEATS_CHEAT_FILE_H
