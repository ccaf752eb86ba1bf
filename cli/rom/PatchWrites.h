// The bytes every item writes, gathered before any is applied, so that two items writing different
// bytes to one offset are found before the file is touched.
#ifndef PATCH_WRITES_H
#define PATCH_WRITES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rom {

struct ByteWrite {
	size_t offset;
	uint8_t value;
	size_t item;  // the index of the item that writes it, for messages
};

struct Conflict {
	ByteWrite first;
	ByteWrite second;
};

// Sorts writes by offset (items in their order within one offset) and returns the first offset that
// two items write differently, if any.
std::optional<Conflict> SortAndFindConflict(std::vector<ByteWrite>& writes);

void ApplyWrites(std::span<const ByteWrite> writes, std::span<uint8_t> file);

}  // namespace rom

#endif  // PATCH_WRITES_H
