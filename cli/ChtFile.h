// SPDX-License-Identifier: MIT
// The RetroArch cheat file, read as `check` reads it: "key = value" lines, "cheats = N" and for
// each cheat N its keys, cheatN_desc, cheatN_code, cheatN_enable and the address cheat's
// cheatN_handler, cheatN_address, cheatN_value... (cheatNcode without the '_' as old writers made
// them too). Read one line at a time, with one entry held: each entry goes to be judged when the
// keys of another begin, so a file of any size takes the same memory but for a few bits a cheat.
// The file's own faults (a line that is not "key = value", a key given twice, a missing cheat, a
// count that disagrees) are reported as errors.
#ifndef CLI_CHT_FILE_H
#define CLI_CHT_FILE_H

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheckedEntry.h"
#include "LineReader.h"

class ChtReader {
public:
	using EntryHandler = std::function<void(const CheckedEntry&)>;

	// fileSaysGameGenie: the file's name says its codes are Game Genie codes.
	ChtReader(FindingSink& faults, EntryHandler takeEntry, bool fileSaysGameGenie);

	void Take(const Line& line);
	// Gives the last entry and checks the count against the entries.
	void Finish();

	long Entries() const { return fEntries; }

private:
	struct Pending {
		long index = -1;
		long line = 0;
		std::string description;
		std::string code;
		long codeLine = 0;
		std::string address;
		std::string value;
		bool handler = false;
		uint32_t fields = 0;  // of the keys read, by bit
		std::array<long, 32> fieldLines{};
	};

	void TakeSetting(std::string_view key, std::string_view value, long line);
	void TakeCount(std::string_view value, long line);
	void TakeField(long index, std::string_view field, std::string_view value, long line);
	void GiveEntry();
	void CheckCount();
	void Fault(long line, std::string message);
	uint32_t SeenAt(long index) const;
	void MarkSeen(long index, uint32_t fields);

	FindingSink& fFaults;
	EntryHandler fTakeEntry;
	bool fFileSaysGameGenie;
	Pending fPending;
	// The keys seen of each cheat given already, by index: a key given again after the keys of
	// another cheat is found. Indexes above kMostIndexes are kept nowhere.
	std::vector<uint32_t> fFieldsSeen;
	long fEntries = 0;
	std::optional<long> fCount;
	long fCountLine = 0;
	std::string fLabel;
};

#endif  // CLI_CHT_FILE_H
