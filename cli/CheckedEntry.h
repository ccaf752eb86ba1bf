// SPDX-License-Identifier: MIT
// What `check` judges: one cheat of a cheat file as a reader gives it, and the findings it
// reports, each an error, a warning or a note, with the form compilers use for theirs.
#ifndef CLI_CHECKED_ENTRY_H
#define CLI_CHECKED_ENTRY_H

#include <optional>
#include <string_view>

// One cheat. A reader of any cheat-file format fills it in; its texts live until the next entry.
struct CheckedEntry {
	long line = 0;           // where the entry starts
	std::string_view label;  // "cheat3"; empty in a plain list
	std::string_view description;
	// The code's parts joined by '+', as RetroArch and code lists write them; empty when none.
	std::string_view code;
	long codeLine = 0;
	// The rest of a plain list's line after the code: a Game Boy code's groups split by blanks
	// are looked for there.
	std::string_view following;
	// A RetroArch address cheat: no code, a value written at an address of the core's memory.
	std::optional<std::string_view> address;
	std::optional<std::string_view> value;
	bool retroHandler = false;  // cheatN_handler = 1
	// The file's name or the entry's description says that its codes are Game Genie codes.
	bool saysGameGenie = false;
};

enum class Severity { Error, Warning, Note };

// Receives what check finds. entry is null for a finding of the file (a count, a key) or a
// folder; code is the code the finding is about, or empty.
class FindingSink {
public:
	virtual ~FindingSink() = default;
	virtual void Report(Severity severity, long line, const CheckedEntry* entry,
		std::string_view code, std::string_view message) = 0;
};

#endif  // CLI_CHECKED_ENTRY_H
