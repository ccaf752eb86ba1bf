// SPDX-License-Identifier: MIT
// Rewrites the checksums a console's header keeps, after a ROM's bytes were patched, so that a
// game that checks itself still runs: the SNES internal checksum and its complement, the Genesis
// checksum word at 18E, the Game Boy header checksum at 14D and global checksum at 14E. Only a
// header the file really has is touched; NES and Game Gear files keep no checksum rewritten here.
#ifndef ROM_CHECKSUMS_H
#define ROM_CHECKSUMS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "RomLayout.h"

namespace rom {

struct ChecksumChange {
	const char* name;  // "SNES checksum", "Genesis checksum", ...
	size_t offset;     // in the file
	unsigned before;
	unsigned after;
	int digits;  // 2 for a byte, 4 for a word
};

// Returns the checksums whose value changed, in file order.
std::vector<ChecksumChange> FixChecksums(const RomLayout& layout, std::span<uint8_t> file);

struct ChecksumField {
	const char* name;
	size_t offset;  // in the file
	size_t width;   // in bytes
};

// The checksum field that FixChecksums rewrites among the width bytes at offset of a file of the
// layout, if any: a patch written there would not stay as written.
std::optional<ChecksumField> RewrittenFieldAt(const RomLayout& layout, size_t fileSize,
	size_t offset, size_t width);

}  // namespace rom

#endif  // ROM_CHECKSUMS_H
