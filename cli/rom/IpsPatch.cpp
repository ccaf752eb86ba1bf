// SPDX-License-Identifier: MIT
#include "IpsPatch.h"

#include <algorithm>
#include <cstddef>

namespace rom {

namespace {

constexpr size_t kMaxRecord = 0xFFFF;
// A record at this offset would read as the closing "EOF"; it starts one byte earlier instead.
constexpr size_t kEofOffset = 0x454F46;

void Append(std::vector<uint8_t>& out, size_t value, int bytes)
{
	for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
		out.push_back(uint8_t(value >> shift));
}

}  // namespace

std::vector<uint8_t> IpsPatch(std::span<const uint8_t> original, std::span<const uint8_t> patched)
{
	std::vector<uint8_t> out = {'P', 'A', 'T', 'C', 'H'};
	const size_t size = std::min(original.size(), patched.size());
	size_t offset = 0;
	while (offset < size) {
		if (original[offset] == patched[offset]) {
			++offset;
			continue;
		}
		size_t start = offset == kEofOffset ? offset - 1 : offset;
		size_t end = offset + 1;
		while (end < size && end - start < kMaxRecord && original[end] != patched[end])
			++end;
		Append(out, start, 3);
		Append(out, end - start, 2);
		out.insert(out.end(), patched.begin() + start, patched.begin() + end);
		offset = end;
	}
	out.insert(out.end(), {'E', 'O', 'F'});
	return out;
}

}  // namespace rom
