// SPDX-License-Identifier: MIT
#include "RomChecksums.h"

#include <bit>
#include <numeric>

namespace rom {

namespace {

using Changes = std::vector<ChecksumChange>;

constexpr const char* kSnesComplement = "SNES checksum complement";
constexpr const char* kSnesChecksum = "SNES checksum";
constexpr const char* kGenesisChecksum = "Genesis checksum";
constexpr const char* kGameBoyHeaderChecksum = "Game Boy header checksum";
constexpr const char* kGameBoyGlobalChecksum = "Game Boy global checksum";
constexpr size_t kGenesisChecksumAt = 0x18E;
constexpr size_t kGenesisSumStart = 0x200;
constexpr size_t kGameBoyHeaderChecksumAt = 0x14D;
constexpr size_t kGameBoyGlobalChecksumAt = 0x14E;

// The complement lies 1C into the internal header, counted from the start of the image so that a
// copier header before it is skipped. A LoROM file without one gives 7FC0 + 1C = 7FDC, and the
// checksum follows at 7FDE.
size_t SnesComplementAt(const RomLayout& layout)
{
	return layout.imageStart + SnesHeaderOffset(layout.mapping) + 0x1C;
}

// The fields FixChecksums rewrites, in file order.
std::vector<ChecksumField> RewrittenFields(const RomLayout& layout, size_t fileSize)
{
	if (!layout.hasHeader)
		return {};
	switch (layout.console) {
		case Console::Snes:
			return {{kSnesComplement, SnesComplementAt(layout), 2},
				{kSnesChecksum, SnesComplementAt(layout) + 2, 2}};
		case Console::Genesis:
			// Must match the size test in FixGenesis, or a field that is never rewritten would be
			// reported as one that is.
			if (fileSize < kGenesisSumStart)
				return {};
			return {{kGenesisChecksum, kGenesisChecksumAt, 2}};
		case Console::GameBoy:
			return {{kGameBoyHeaderChecksum, kGameBoyHeaderChecksumAt, 1},
				{kGameBoyGlobalChecksum, kGameBoyGlobalChecksumAt, 2}};
		case Console::Nes:
		case Console::GameGear:
			break;
	}
	return {};
}

uint32_t ByteSum(std::span<const uint8_t> bytes)
{
	return std::accumulate(bytes.begin(), bytes.end(), uint32_t(0));
}

// The sum of bytes as the console's address lines see them in a span of a power of two: a size
// that is not one is its largest power of two followed by the rest, mirrored to fill as much again.
uint32_t MirroredSum(std::span<const uint8_t> bytes, size_t span)
{
	// bytes must not be empty, and span must be a power of two at least as large. A power-of-two
	// size simply repeats: 1 MiB in a span of 4 MiB counts four times.
	if (std::has_single_bit(bytes.size()))
		return ByteSum(bytes) * uint32_t(span / bytes.size());
	const size_t head = std::bit_floor(bytes.size());
	// The rest is shorter than head, so the recursion mirrors it to fill a second head, which
	// makes 2 * head bytes in all. For 3 MiB in a span of 4 MiB, head is 2 MiB, the last 1 MiB
	// counts twice, and the factor below is 4 / 4 = 1.
	const uint32_t twice = ByteSum(bytes.first(head)) + MirroredSum(bytes.subspan(head), head);
	return twice * uint32_t(span / (2 * head));
}

enum class Endian { Little, Big };

unsigned Read16(std::span<const uint8_t> file, size_t offset, Endian endian)
{
	const unsigned first = file[offset], second = file[offset + 1];
	return endian == Endian::Big ? first << 8 | second : second << 8 | first;
}

void Write16(std::span<uint8_t> file, size_t offset, unsigned value, Endian endian)
{
	file[offset + (endian == Endian::Big ? 0 : 1)] = uint8_t(value >> 8);
	file[offset + (endian == Endian::Big ? 1 : 0)] = uint8_t(value);
}

void Note(Changes& changes, const char* name, size_t offset, unsigned before, unsigned after,
	int digits)
{
	if (before != after)
		changes.push_back({name, offset, before, after, digits});
}

void FixSnes(const RomLayout& layout, std::span<uint8_t> file, Changes& changes)
{
	const size_t complementAt = SnesComplementAt(layout);
	const size_t checksumAt = complementAt + 2;
	// Both old values are read before the placeholders overwrite them, as the change list needs
	// them.
	const unsigned oldComplement = Read16(file, complementAt, Endian::Little);
	const unsigned oldChecksum = Read16(file, checksumAt, Endian::Little);
	// The sum counts the four bytes as a checksum of 0000 with its complement FFFF.
	Write16(file, complementAt, 0xFFFF, Endian::Little);
	Write16(file, checksumAt, 0x0000, Endian::Little);
	const std::span<const uint8_t> image = file.subspan(layout.imageStart, layout.imageSize);
	const unsigned sum = MirroredSum(image, std::bit_ceil(image.size())) & 0xFFFF;
	// Each checksum byte and its complement add up to FF, so the four stored bytes sum to 1FE,
	// just as FF, FF, 0 and 0 did. Storing the result therefore leaves the sum true.
	Write16(file, complementAt, sum ^ 0xFFFF, Endian::Little);
	Write16(file, checksumAt, sum, Endian::Little);
	Note(changes, kSnesComplement, complementAt, oldComplement, sum ^ 0xFFFF, 4);
	Note(changes, kSnesChecksum, checksumAt, oldChecksum, sum, 4);
}

void FixGenesis(std::span<uint8_t> file, Changes& changes)
{
	// "SEGA" at 100 proves only 104 bytes, so the size is tested before the word at 18E is
	// touched.
	if (file.size() < kGenesisSumStart)
		return;
	uint32_t sum = 0;
	// The sum starts past the header, so storing the checksum at 18E cannot change it. Words are
	// big-endian; the last byte of an odd-sized file is a high byte with a low byte of zero, so 12
	// adds 1200.
	for (size_t offset = kGenesisSumStart; offset < file.size(); offset += 2)
		sum += unsigned(file[offset]) << 8 | (offset + 1 < file.size() ? file[offset + 1] : 0);
	const unsigned before = Read16(file, kGenesisChecksumAt, Endian::Big);
	Write16(file, kGenesisChecksumAt, sum & 0xFFFF, Endian::Big);
	Note(changes, kGenesisChecksum, kGenesisChecksumAt, before, sum & 0xFFFF, 4);
}

void FixGameBoy(std::span<uint8_t> file, Changes& changes)
{
	uint8_t header = 0;
	// Covers the 25 bytes from 134 to 14C, wrapping at a byte: if all were zero, the result would
	// be -25, which is E7.
	for (size_t offset = 0x134; offset < kGameBoyHeaderChecksumAt; ++offset)
		header = uint8_t(header - file[offset] - 1);
	// Noted before the write below, while the file still holds the old value.
	Note(changes, kGameBoyHeaderChecksum, kGameBoyHeaderChecksumAt, file[kGameBoyHeaderChecksumAt],
		header, 2);
	file[kGameBoyHeaderChecksumAt] = header;
	const unsigned before = Read16(file, kGameBoyGlobalChecksumAt, Endian::Big);
	// The global sum includes the header checksum, so that byte must be stored first. Its own two
	// bytes are taken out again, so their old values do not matter.
	const unsigned global =
		(ByteSum(file) - file[kGameBoyGlobalChecksumAt] - file[kGameBoyGlobalChecksumAt + 1]) &
		0xFFFF;
	Write16(file, kGameBoyGlobalChecksumAt, global, Endian::Big);
	Note(changes, kGameBoyGlobalChecksum, kGameBoyGlobalChecksumAt, before, global, 4);
}

}  // namespace

std::vector<ChecksumChange> FixChecksums(const RomLayout& layout, std::span<uint8_t> file)
{
	Changes changes;
	// FixSnes and FixGameBoy index the header with no size test of their own; hasHeader is what
	// vouches that those bytes exist.
	if (!layout.hasHeader)
		return changes;
	switch (layout.console) {
		case Console::Snes:
			FixSnes(layout, file, changes);
			break;
		case Console::Genesis:
			FixGenesis(file, changes);
			break;
		case Console::GameBoy:
			FixGameBoy(file, changes);
			break;
		case Console::Nes:
		case Console::GameGear:
			break;
	}
	return changes;
}

std::optional<ChecksumField> RewrittenFieldAt(const RomLayout& layout, size_t fileSize,
	size_t offset, size_t width)
{
	// Two ranges overlap when each starts before the other ends. In a Game Boy file one byte
	// written at 14F hits the field at 14E, while one at 150 hits none.
	for (const ChecksumField& field : RewrittenFields(layout, fileSize))
		if (offset < field.offset + field.width && field.offset < offset + width)
			return field;
	return std::nullopt;
}

}  // namespace rom
