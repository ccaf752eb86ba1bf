// SPDX-License-Identifier: MIT
// Judges one cheat: each part of its code as every reading of the console knows it, so that a
// code that claims a device's form and is not one is an error, a code that may not do what it
// claims a warning, and another device's code, a template or an address cheat a note.
#ifndef CLI_ENTRY_CHECK_H
#define CLI_ENTRY_CHECK_H

#include <array>

#include "CheckedEntry.h"
#include "Console.h"
#include "ItemConversion.h"
#include "Readings.h"

// What an entry is, for a file's summary.
enum class EntryKind { GameGenie, RawPatch, Template, OtherDevice, AddressCheat, NoCode, Error };
inline constexpr size_t kEntryKinds = 7;

class EntryCheck {
public:
	explicit EntryCheck(Console console) : fConsole(console) {}

	// Reports every finding of entry to sink and gives what the entry is.
	EntryKind Check(const CheckedEntry& entry, FindingSink& sink);

private:
	EntryKind CheckCode(const CheckedEntry& entry, FindingSink& sink);
	// A part that is not the console's code or ROM patch: another device's, a template, or an
	// error.
	EntryKind JudgeFailure(const CheckedEntry& entry, const PartFailure& failure,
		FindingSink& sink);

	Console fConsole;
	ConvertedItem fConverted;
	std::array<Reading, kMostReadings> fReadings;
};

#endif  // CLI_ENTRY_CHECK_H
