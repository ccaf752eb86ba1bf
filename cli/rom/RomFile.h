// SPDX-License-Identifier: MIT
// Reads a ROM file. Only a regular file of 1 byte to 16 MiB is read; anything else (missing,
// unreadable, a directory, a FIFO or device, empty, too large) gives a one-line reason and no
// bytes. A FIFO is never opened for a blocking read, so a wrong path cannot hang the command.
// A zip archive that holds one file, as ROM sets keep their games, gives that file's bytes.
//
// The bytes of a plain file are mapped rather than copied, so that looking at a few of them costs
// little whatever the size. Should the file shrink while it is mapped, the process ends with a
// one-line message and status 2 instead of a crash.
#ifndef ROM_FILE_H
#define ROM_FILE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rom {

inline constexpr size_t kMaxRomSize = 16 * 1024 * 1024;

struct RomRead;

class RomImage {
public:
	RomImage() = default;
	RomImage(RomImage&& other) noexcept;
	RomImage& operator=(RomImage&& other) noexcept;
	~RomImage();

	std::span<const uint8_t> Bytes() const
	{
		return fMapped ? std::span<const uint8_t>(fMapped, fSize) : fOwned;
	}

private:
	friend RomRead ReadRom(const std::string& path);
	RomImage(const uint8_t* mapped, size_t size) : fMapped(mapped), fSize(size) {}
	explicit RomImage(std::vector<uint8_t> bytes) : fOwned(std::move(bytes)) {}

	const uint8_t* fMapped = nullptr;  // a mapped file, or nullptr for bytes of its own
	size_t fSize = 0;
	std::vector<uint8_t> fOwned;  // a file unpacked from an archive
};

RomRead ReadRom(const std::string& path);

struct RomRead {
	RomImage image;
	std::string error;  // empty when image holds the whole file
};

}  // namespace rom

#endif  // ROM_FILE_H
