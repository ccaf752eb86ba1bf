// SPDX-License-Identifier: MIT
// An item converted: each of its codes or patches (joined by '+' for one cheat) through the
// library, or why a part is not one of the console's forms.
#ifndef CLI_ITEM_CONVERSION_H
#define CLI_ITEM_CONVERSION_H

#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "PartConversion.h"
#include "PrintedForms.h"

struct PartFailure {
	size_t index = 0;       // of the part in the item, from 0
	std::string_view text;  // the part, or the whole item when the fault is in the joining
	FormKind kind = FormKind::Bad;
	std::string reason;
};

struct ConvertedItem {
	Console console = Console::Nes;
	std::vector<ConvertedPart> parts;   // the good parts, in order
	std::vector<PartFailure> failures;  // every bad part, in order; empty when all converted
	// Good parts that may not do what their user expects: a code whose patch is not in ROM, a
	// NES code whose length letter says another length. In order.
	std::vector<PartFailure> warnings;

	bool Converted() const { return failures.empty(); }
};

// Converts the item into result, whose buffers are reused. following is the text that came after
// the item on its line: the groups of a Game Boy code split by blanks are found there. A patch
// outside the console's ROM is refused: a Game Genie code cannot make it.
void ConvertItem(Console console, std::string_view item, std::string_view following,
	ConvertedItem& result);

// Whether a good part's patch is in the console's ROM, and what to say when it is not.
bool ReachesRom(Console console, const ConvertedPart& part);
std::string NotRomPatchReason(Console console, const ConvertedPart& part);

// "'ITEM': reason", or "'ITEM': part 2 'PART': reason" for one of several parts.
std::string DescribeFailure(std::string_view item, const PartFailure& failure);
// The same without the item: "reason", or "part 2 'PART': reason".
std::string FailureReason(std::string_view item, const PartFailure& failure);

#endif  // CLI_ITEM_CONVERSION_H
