#include "RomChecksums.h"

#include <bit>
#include <numeric>

namespace rom {

namespace {

using Changes = std::vector<ChecksumChange>;

uint32_t ByteSum(std::span<const uint8_t> bytes)
{
	return std::accumulate(bytes.begin(), bytes.end(), uint32_t(0));
}

// The sum of bytes as the console's address lines see them in a span of a power of two: a size
// that is not one is its largest power of two followed by the rest, mirrored to fill as much again.
uint32_t MirroredSum(std::span<const uint8_t> bytes, size_t span)
{
	if (std::has_single_bit(bytes.size()))
		return ByteSum(bytes) * uint32_t(span / bytes.size());
	const size_t head = std::bit_floor(bytes.size());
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
	const size_t complementAt = layout.imageStart + SnesHeaderOffset(layout.mapping) + 0x1C;
	const size_t checksumAt = complementAt + 2;
	const unsigned oldComplement = Read16(file, complementAt, Endian::Little);
	const unsigned oldChecksum = Read16(file, checksumAt, Endian::Little);
	// The sum counts the four bytes as a checksum of 0000 with its complement FFFF.
	Write16(file, complementAt, 0xFFFF, Endian::Little);
	Write16(file, checksumAt, 0x0000, Endian::Little);
	const std::span<const uint8_t> image = file.subspan(layout.imageStart, layout.imageSize);
	const unsigned sum = MirroredSum(image, std::bit_ceil(image.size())) & 0xFFFF;
	Write16(file, complementAt, sum ^ 0xFFFF, Endian::Little);
	Write16(file, checksumAt, sum, Endian::Little);
	Note(changes, "SNES checksum complement", complementAt, oldComplement, sum ^ 0xFFFF, 4);
	Note(changes, "SNES checksum", checksumAt, oldChecksum, sum, 4);
}

void FixGenesis(std::span<uint8_t> file, Changes& changes)
{
	if (file.size() < 0x200)
		return;
	uint32_t sum = 0;
	for (size_t offset = 0x200; offset < file.size(); offset += 2)
		sum += unsigned(file[offset]) << 8 | (offset + 1 < file.size() ? file[offset + 1] : 0);
	const unsigned before = Read16(file, 0x18E, Endian::Big);
	Write16(file, 0x18E, sum & 0xFFFF, Endian::Big);
	Note(changes, "Genesis checksum", 0x18E, before, sum & 0xFFFF, 4);
}

void FixGameBoy(std::span<uint8_t> file, Changes& changes)
{
	uint8_t header = 0;
	for (size_t offset = 0x134; offset <= 0x14C; ++offset)
		header = uint8_t(header - file[offset] - 1);
	Note(changes, "Game Boy header checksum", 0x14D, file[0x14D], header, 2);
	file[0x14D] = header;
	const unsigned before = Read16(file, 0x14E, Endian::Big);
	const unsigned global = (ByteSum(file) - file[0x14E] - file[0x14F]) & 0xFFFF;
	Write16(file, 0x14E, global, Endian::Big);
	Note(changes, "Game Boy global checksum", 0x14E, before, global, 4);
}

}  // namespace

std::vector<ChecksumChange> FixChecksums(const RomLayout& layout, std::span<uint8_t> file)
{
	Changes changes;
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

}  // namespace rom
