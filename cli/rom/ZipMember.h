// SPDX-License-Identifier: MIT
// The one file a zip archive holds, as ROM sets keep each game, unpacked whole into memory with
// libzip. An archive of no file or of several, a member larger than the limit, or one that cannot
// be unpacked (damaged, encrypted, a wrong checksum) gives a one-line reason and no bytes.
#ifndef ZIP_MEMBER_H
#define ZIP_MEMBER_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rom {

// True when the bytes start as a zip archive does: a local file header, or the end record of an
// empty archive.
bool IsZipArchive(std::span<const uint8_t> file);

struct ZipMember {
	std::vector<uint8_t> bytes;
	std::string error;  // empty when bytes hold the archive's one file
};

ZipMember ReadOnlyMember(std::span<const uint8_t> archive, size_t maxSize);

}  // namespace rom

#endif  // ZIP_MEMBER_H
