// SPDX-License-Identifier: MIT
// A cheat file as the subcommands read one: its bytes from a path or standard input ("-"), its
// format given or recognised by content, its console given, told by the file, or told by the
// folder it lies in as the libretro database names its systems.
#ifndef CLI_CHEAT_FILE_SOURCE_H
#define CLI_CHEAT_FILE_SOURCE_H

#include <string>
#include <string_view>

#include "CheatFormats.h"
#include "Messages.h"

struct CheatSource {
	std::string path;
	std::string format;   // a format's name, or empty to recognise it
	std::string console;  // a console's name, or empty
};

struct LoadedCheats {
	const CheatFormatInfo* format = nullptr;
	CheatFile file;
	std::string name;  // of the source, for messages
};

// Reads the file; kUsageError, with one line said, when it cannot be read, its format is unknown
// or it is no file of its format, or when no console is known.
ExitStatus LoadCheats(const CheatSource& source, std::string_view command, LoadedCheats& loaded);

// Reads what is left of fd into bytes; why it could not, or empty.
std::string ReadWholeFile(int fd, std::string& bytes);

// Where an entry of the file stands, for messages: "game.cht:12" for a line, "game.json: cheat 3"
// for a format of records.
std::string EntryOrigin(const LoadedCheats& loaded, const CheatEntry& entry);

#endif  // CLI_CHEAT_FILE_SOURCE_H
