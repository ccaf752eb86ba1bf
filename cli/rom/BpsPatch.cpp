// SPDX-License-Identifier: MIT
#include "BpsPatch.h"

#include <algorithm>
#include <cstddef>

#include <zlib.h>

namespace rom {

namespace {

enum Action : uint64_t { kSourceRead = 0, kTargetRead = 1 };

// The format's number: seven bits a byte, low first, the last byte marked by its high bit, one
// taken away after each byte so that every number has one encoding.
void AppendNumber(std::vector<uint8_t>& out, uint64_t number)
{
	for (;;) {
		const uint8_t low = number & 0x7F;
		number >>= 7;
		if (number == 0) {
			out.push_back(0x80 | low);
			return;
		}
		out.push_back(low);
		--number;
	}
}

void AppendAction(std::vector<uint8_t>& out, Action action, size_t length)
{
	AppendNumber(out, (uint64_t(length) - 1) << 2 | action);
}

uint32_t Crc32(std::span<const uint8_t> bytes)
{
	uLong crc = crc32(0L, Z_NULL, 0);
	// zlib takes a length of 32 bits; files here hold 16 MiB at most, yet a loop costs nothing.
	for (size_t done = 0; done < bytes.size();) {
		const size_t block = std::min<size_t>(bytes.size() - done, 1u << 30);
		crc = crc32(crc, bytes.data() + done, uInt(block));
		done += block;
	}
	return uint32_t(crc);
}

void AppendLittleEndian32(std::vector<uint8_t>& out, uint32_t value)
{
	for (int shift = 0; shift < 32; shift += 8)
		out.push_back(uint8_t(value >> shift));
}

}  // namespace

std::vector<uint8_t> BpsPatch(std::span<const uint8_t> original, std::span<const uint8_t> patched)
{
	std::vector<uint8_t> out = {'B', 'P', 'S', '1'};
	AppendNumber(out, original.size());
	AppendNumber(out, patched.size());
	AppendNumber(out, 0);
	const size_t common = std::min(original.size(), patched.size());
	for (size_t offset = 0; offset < patched.size();) {
		const bool same = offset < common && original[offset] == patched[offset];
		size_t end = offset + 1;
		while (end < patched.size() && (end < common && original[end] == patched[end]) == same)
			++end;
		AppendAction(out, same ? kSourceRead : kTargetRead, end - offset);
		if (!same)
			out.insert(out.end(), patched.begin() + offset, patched.begin() + end);
		offset = end;
	}
	AppendLittleEndian32(out, Crc32(original));
	AppendLittleEndian32(out, Crc32(patched));
	AppendLittleEndian32(out, Crc32(out));
	return out;
}

}  // namespace rom
