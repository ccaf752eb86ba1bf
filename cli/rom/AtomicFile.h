// SPDX-License-Identifier: MIT
// Writes a whole file so that it either appears complete or not at all. The bytes go to an unnamed
// temporary file in the same folder (O_TMPFILE), which is linked in under the file's name at the
// end; where the file system has no unnamed files, to a named temporary file that is then renamed.
// On any failure (unwritable folder, full disk, a file size limit) nothing is left behind and a
// one-line reason is returned. Only a regular file is ever replaced: a device, FIFO, socket or
// folder in the file's place is left as it is.
#ifndef ATOMIC_FILE_H
#define ATOMIC_FILE_H

#include <cstdint>
#include <span>
#include <string>

namespace rom {

enum class Overwrite { Refuse, Replace };

// Why path cannot be written as asked, before anything is: it exists and is not a regular file
// ("is a FIFO, not a regular file; ..."), or it exists and may not be replaced. Empty when it can.
std::string RefusalToWrite(const std::string& path, Overwrite overwrite);

// Returns an empty text on success. With Overwrite::Refuse an existing file is never replaced, not
// even one that appears while the bytes are being written.
std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
	Overwrite overwrite);

// Writes all of bytes to an open descriptor such as standard output; the same reasons on failure.
std::string WriteToDescriptor(int fd, std::span<const uint8_t> bytes);

// True when both paths name one existing file: the same path, a hard link or a symbolic link to it.
bool IsSameFile(const std::string& first, const std::string& second);

}  // namespace rom

#endif  // ATOMIC_FILE_H
