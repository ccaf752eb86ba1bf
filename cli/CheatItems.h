// SPDX-License-Identifier: MIT
// The entries of an emulator's cheat file as items: a file given with -f whose first bytes are
// one of the cheat formats (other than a plain list) is read by its format, and each entry with a
// code becomes the item "CODE1+CODE2" with the entry's description, at the entry's line.
#ifndef CLI_CHEAT_ITEMS_H
#define CLI_CHEAT_ITEMS_H

#include <optional>
#include <string>

#include "ItemSource.h"

// Reads the items of the cheat file open at fd, read from its start; false when fd is no file of
// a cheat format (a plain list, a pipe, or a RetroArch file unless retroArch), with nothing read.
// error is set when the file is of a format but not readable as one.
bool ReadCheatFileItems(int fd, const std::string& source, ItemVisitor& visitor,
	std::optional<std::string>& error, bool retroArch = true);

#endif  // CLI_CHEAT_ITEMS_H
