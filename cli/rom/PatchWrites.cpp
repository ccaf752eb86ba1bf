// SPDX-License-Identifier: MIT
#include "PatchWrites.h"

#include <new>

namespace rom {

// The copy starts as the file's own bytes, so an offset no part writes keeps its value.
PatchedCopy::PatchedCopy(std::span<const uint8_t> file) :
	fBytes(file.begin(), file.end()),
	fWriters(static_cast<uint32_t*>(std::calloc(file.size(), sizeof(uint32_t))))
{
	// calloc may return null for zero elements, so null means failure only when the file has
	// bytes.
	if (!fWriters && !file.empty())
		throw std::bad_alloc();
}

void PatchedCopy::Write(size_t offset, uint8_t value, size_t part)
{
	uint32_t& writer = fWriters[offset];
	if (writer != 0 && fBytes[offset] != value) {
		if (!fConflict)
			fConflict = Conflict{{offset, fBytes[offset], writer - 1u}, {offset, value, part}};
		return;
	}
	// A later part that writes the same value leaves the first part as the byte's owner.
	if (writer == 0)
		writer = uint32_t(part + 1);
	fBytes[offset] = value;
}

}  // namespace rom
