// SPDX-License-Identifier: MIT
#include "BpsApplier.h"

#include <algorithm>
#include <array>

namespace synthetic {

namespace {

// Applies a BPS patch in one pass: Apply checks the length and the magic, reads three sizes, runs
// the actions up to the 12 bytes of checksums and compares those before it returns the target. fAt
// is the read position in the patch. At checks the bounds of the reads in the header and the
// actions, and on a bad offset clears fOk, which stops the loops. Apply never sets fOk back, so an
// object serves one patch run, and ApplyBps makes a new one each time.
uint32_t Crc32(const uint8_t* bytes, size_t size)
{
	static const std::array<uint32_t, 256> table = [] {
		std::array<uint32_t, 256> t{};
		for (uint32_t n = 0; n < 256; ++n) {
			uint32_t c = n;
			for (int k = 0; k < 8; ++k)
				c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
			t[n] = c;
		}
		return t;
	}();
	uint32_t crc = 0xFFFFFFFFu;
	for (size_t i = 0; i < size; ++i)
		crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
	return crc ^ 0xFFFFFFFFu;
}

class BpsApplier {
public:
	explicit BpsApplier(const Bytes& patch) : fPatch(patch) {}

	std::optional<Bytes> Apply(const Bytes& source)
	{
		// The least length is the magic, three numbers of one byte and the checksums, 19 bytes,
		// which also keeps End() from going below zero.
		if (fPatch.size() < 4 + 3 + 12 || !std::equal(fPatch.begin(), fPatch.begin() + 4, "BPS1"))
			return std::nullopt;
		fAt = 4;
		const uint64_t sourceSize = Number(), targetSize = Number(), metadataSize = Number();
		fAt += metadataSize;
		if (sourceSize != source.size() || fAt > End())
			return std::nullopt;
		Bytes target;
		uint64_t sourceRelative = 0, targetRelative = 0;
		while (fAt < End() && fOk) {
			const uint64_t data = Number();
			// The low two bits choose the action and the rest is the length minus one: 4 is action
			// 0 with length 2.
			const uint64_t length = (data >> 2) + 1;
			switch (data & 3) {
				case 0:  // SourceRead: the source's bytes at the target's own offset
					for (uint64_t i = 0; i < length && fOk; ++i)
						target.push_back(At(source, target.size()));
					break;
				case 1:  // TargetRead: bytes from the patch
					for (uint64_t i = 0; i < length && fOk; ++i)
						target.push_back(At(fPatch, fAt++));
					break;
				case 2:  // SourceCopy: from a source offset moved by a signed number
					// A sum below zero wraps to a huge unsigned offset, which At refuses.
					sourceRelative += Signed();
					for (uint64_t i = 0; i < length && fOk; ++i)
						target.push_back(At(source, sourceRelative++));
					break;
				case 3:  // TargetCopy: from the target written so far
					targetRelative += Signed();
					// Copying byte by byte lets the copy read what it has just written: from
					// offset 0 of a one-byte target, length 5 repeats that byte five times.
					for (uint64_t i = 0; i < length && fOk; ++i)
						target.push_back(At(target, targetRelative++));
					break;
			}
		}
		if (!fOk || fAt != End() || target.size() != targetSize)
			return std::nullopt;
		// The third checksum covers the patch up to its own four bytes, the other two checksums
		// included.
		if (Crc32(source.data(), source.size()) != Word(End()) ||
			Crc32(target.data(), target.size()) != Word(End() + 4) ||
			Crc32(fPatch.data(), fPatch.size() - 4) != Word(End() + 8))
			return std::nullopt;
		return target;
	}

private:
	size_t End() const { return fPatch.size() - 12; }

	uint8_t At(const Bytes& bytes, uint64_t offset)
	{
		if (offset >= bytes.size()) {
			fOk = false;
			return 0;
		}
		return bytes[offset];
	}

	// Seven bits a byte, lowest first, and the high bit ends the number. Each further byte also
	// adds its shift, so 2C 81 is 44 + 128 + 128 = 300.
	uint64_t Number()
	{
		uint64_t data = 0, shift = 1;
		for (;;) {
			const uint8_t x = At(fPatch, fAt++);
			data += (x & 0x7F) * shift;
			if ((x & 0x80) || !fOk)
				return data;
			shift <<= 7;
			data += shift;
		}
	}

	int64_t Signed()
	{
		// Bit 0 is the sign: 4 is 2 and 5 is -2.
		const uint64_t data = Number();
		return (data & 1 ? -1 : 1) * int64_t(data >> 1);
	}

	uint32_t Word(size_t offset) const
	{
		// The top byte is widened first because its shift could overflow an int.
		return fPatch[offset] | fPatch[offset + 1] << 8 | fPatch[offset + 2] << 16 |
			uint32_t(fPatch[offset + 3]) << 24;
	}

	const Bytes& fPatch;
	size_t fAt = 0;
	bool fOk = true;
};

}  // namespace

std::optional<Bytes> ApplyBps(const Bytes& patch, const Bytes& source)
{
	return BpsApplier(patch).Apply(source);
}

}  // namespace synthetic
