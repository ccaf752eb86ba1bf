// SPDX-License-Identifier: MIT
// A path in the file system, made absolute against the current folder, with its last part.
#ifndef PATH_H
#define PATH_H

#include <SupportDefs.h>

#include <string>

struct entry_ref;

class BPath {
public:
	BPath() = default;
	explicit BPath(const entry_ref* ref);
	// A relative path is taken from the current folder.
	explicit BPath(const char* path);
	BPath(const char* folder, const char* leaf);

	// B_OK once the path is set.
	status_t InitCheck() const;
	const char* Path() const;
	// The last part: the file's name.
	const char* Leaf() const;

private:
	std::string fPath;
};

#endif  // PATH_H
