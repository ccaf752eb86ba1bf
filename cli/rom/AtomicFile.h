// Writes a whole file so that it either appears complete or not at all: the bytes go to a
// temporary file in the same folder, which is then renamed to the file's name. On any failure
// (unwritable folder, full disk) the temporary file is removed and a one-line reason returned.
#ifndef ATOMIC_FILE_H
#define ATOMIC_FILE_H

#include <cstdint>
#include <span>
#include <string>

namespace rom {

enum class Overwrite { Refuse, Replace };

// Returns an empty text on success. With Overwrite::Refuse an existing file is never replaced, not
// even one that appears while the bytes are being written.
std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
	Overwrite overwrite);

// True when both paths name one existing file: the same path, a hard link or a symbolic link to it.
bool IsSameFile(const std::string& first, const std::string& second);

bool FileExists(const std::string& path);

}  // namespace rom

#endif  // ATOMIC_FILE_H
