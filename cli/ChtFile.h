// The libretro cheat file format: "key = value" lines, "cheats = N" and for each cheat N its
// cheatN_desc, cheatN_code and cheatN_enable (other cheatN_ keys are read past).
#ifndef CLI_CHT_FILE_H
#define CLI_CHT_FILE_H

#include <map>
#include <optional>
#include <string>
#include <vector>

class LineReader;

struct ChtEntry {
	std::string description;
	std::string code;
	long line = 0;      // of the entry's first key
	long codeLine = 0;  // of its code; 0 when it has none
};

struct ChtFault {
	long line;
	std::string message;
};

struct ChtFile {
	std::map<long, ChtEntry> entries;  // by N
	std::optional<long> count;         // the value of "cheats = N"
	long countLine = 0;
	std::vector<ChtFault> faults;  // lines that are not "key = value"
};

// Reads the file's lines. Gives why reading stopped before the end, or nothing.
std::optional<std::string> ReadChtFile(LineReader& reader, ChtFile& file);

#endif  // CLI_CHT_FILE_H
