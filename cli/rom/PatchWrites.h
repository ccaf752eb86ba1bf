// SPDX-License-Identifier: MIT
// The ROM file's bytes with every item's writes applied as they come, and which part wrote each
// byte, so that two parts writing different bytes to one offset are found at once. Its memory is
// bounded by the file's size, whatever the number of items and the offsets each reaches.
#ifndef PATCH_WRITES_H
#define PATCH_WRITES_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace rom {

struct ByteWrite {
	size_t offset;
	uint8_t value;
	size_t part;  // the index of the part that writes it, for messages
};

struct Conflict {
	ByteWrite first;
	ByteWrite second;
};

class PatchedCopy {
public:
	explicit PatchedCopy(std::span<const uint8_t> file);

	// Writes value at offset for part, unless another part wrote a different byte there: the
	// first such conflict is kept, and the byte stays as the first part wrote it.
	void Write(size_t offset, uint8_t value, size_t part);

	const std::optional<Conflict>& FirstConflict() const { return fConflict; }
	std::span<uint8_t> Bytes() { return fBytes; }

private:
	struct Free {
		void operator()(uint32_t* writers) const { std::free(writers); }
	};

	std::vector<uint8_t> fBytes;
	// Per byte of the file the part that wrote it plus one, 0 where none did. Allocated zeroed by
	// calloc, so that the pages of bytes never written take no memory.
	std::unique_ptr<uint32_t[], Free> fWriters;
	std::optional<Conflict> fConflict;
};

}  // namespace rom

#endif  // PATCH_WRITES_H
