// Reads a whole ROM file into memory. Only a regular file of 1 byte to 16 MiB is read; anything else
// (missing, unreadable, a directory, a FIFO or device, empty, too large) gives a one-line reason
// and no bytes. A FIFO is never opened for a blocking read, so a wrong path cannot hang the command.
#ifndef ROM_FILE_H
#define ROM_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rom {

inline constexpr size_t kMaxRomSize = 16 * 1024 * 1024;

struct RomRead {
	std::vector<uint8_t> bytes;
	std::string error;  // empty when bytes holds the whole file
};

RomRead ReadRom(const std::string& path);

}  // namespace rom

#endif  // ROM_FILE_H
