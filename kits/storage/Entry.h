// SPDX-License-Identifier: MIT
// An entry_ref names a file or folder for the kits' messages (B_REFS_RECEIVED, a file panel's
// answer, a drop): here by its absolute path.
#ifndef ENTRY_H
#define ENTRY_H

#include <string>

struct entry_ref {
	entry_ref() = default;
	explicit entry_ref(std::string absolutePath) : path(std::move(absolutePath)) {}

	bool operator==(const entry_ref& other) const = default;

	std::string path;
};

#endif  // ENTRY_H
