// SPDX-License-Identifier: MIT
// The checksums a patched copy carries so that a game checking itself still runs.
#include <gtest/gtest.h>

#include <numeric>

#include "RomChecksums.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::SnesMapping;

namespace {

// A failed recognition is reported by EXPECT, which does not stop the test, so a default layout
// may still be returned. The braces pass no force and the given mapping; the default mapping
// leaves the choice to the file's content.
rom::RomLayout LayoutOf(Console console, const Bytes& file, SnesMapping mapping = {})
{
	const rom::LayoutResult result = rom::RecogniseRom(console, file, {false, mapping});
	EXPECT_EQ(result.message, "");
	return result.layout;
}

// Adds the half-open range from..to. The 0u start value makes the running total unsigned int, so
// carries out of the low byte are kept and callers cut the total to 16 bits themselves.
unsigned Sum(const Bytes& bytes, size_t from, size_t to)
{
	return std::accumulate(bytes.begin() + from, bytes.begin() + to, 0u);
}

unsigned Little16(const Bytes& bytes, size_t offset)
{
	return bytes[offset] | bytes[offset + 1] << 8;
}

unsigned Big16(const Bytes& bytes, size_t offset)
{
	return bytes[offset] << 8 | bytes[offset + 1];
}

// An image of parts that the console mirrors, and how many times each part counts in the sum.
struct MirrorCase {
	// Not just a label: the SNES test compares it with "WithCopierHeader" to decide whether the
	// file gets a copier header, so renaming that row changes what it tests.
	const char* name;
	SnesMapping mapping;
	// In file order, and the sizes add up to the image size. Size times count fills a power of
	// two: for ThreeParts, 64 + 2 × 16 + 4 × 8 = 128 KiB.
	std::vector<std::pair<size_t, unsigned>> parts;  // size, times counted
};

const MirrorCase kMirrors[] = {
	{"PowerOfTwo", SnesMapping::LoRom, {{128 * kKiB, 1}}},
	{"ThreeQuarters", SnesMapping::LoRom, {{64 * kKiB, 1}, {32 * kKiB, 2}}},
	{"FiveEighths", SnesMapping::HiRom, {{64 * kKiB, 1}, {16 * kKiB, 4}}},
	{"ThreeParts", SnesMapping::LoRom, {{64 * kKiB, 1}, {16 * kKiB, 2}, {8 * kKiB, 4}}},
	{"WithCopierHeader", SnesMapping::HiRom, {{64 * kKiB, 1}, {32 * kKiB, 2}}},
};

TEST(RomChecksums, SnesSumMirrorsTheLastPartAndCountsTheFieldsAsFFFF0000)
{
	for (const MirrorCase& c : kMirrors) {
		SCOPED_TRACE(c.name);
		const bool copier = std::string(c.name) == "WithCopierHeader";
		size_t imageSize = 0;
		for (const auto& [size, times] : c.parts)
			imageSize += size;
		Bytes file = SnesRom(imageSize, c.mapping, copier);
		const rom::RomLayout layout = LayoutOf(Console::Snes, file);
		const size_t start = copier ? 512 : 0;
		// The four bytes here are the complement followed by the checksum, both little-endian.
		const size_t fields = start + rom::SnesHeaderOffset(c.mapping) + 0x1C;

		// Swaps the stored field bytes for FF FF 00 00. The fields lie in the first part, which
		// counts once, so one correction is enough. A pair that is already complementary, such as
		// CB ED 34 12, adds up to 1FE just as FF FF 00 00 does. If the difference is negative, the
		// unsigned wrap vanishes in the 16-bit mask below.
		unsigned expected = 0xFF + 0xFF - Sum(file, fields, fields + 4);
		size_t from = start;
		for (const auto& [size, times] : c.parts) {
			expected += times * Sum(file, from, from + size);
			from += size;
		}
		expected &= 0xFFFF;

		// FixChecksums rewrites the file in place, so the comparison further down needs this copy.
		const Bytes before = file;
		const auto changes = rom::FixChecksums(layout, file);
		EXPECT_EQ(Little16(file, fields + 2), expected);
		EXPECT_EQ(Little16(file, fields), expected ^ 0xFFFF);
		ASSERT_EQ(changes.size(), 2u);
		EXPECT_STREQ(changes[0].name, "SNES checksum complement");
		EXPECT_EQ(changes[0].before, 0xEDCBu);
		EXPECT_STREQ(changes[1].name, "SNES checksum");
		EXPECT_EQ(changes[1].offset, fields + 2);
		EXPECT_EQ(changes[1].after, expected);
		for (size_t offset = 0; offset < file.size(); ++offset) {
			if (offset >= fields && offset < fields + 4)
				continue;
			ASSERT_EQ(file[offset], before[offset]) << "offset " << offset;
		}
		// Recognised again with no mapping given: the new pair must still make a valid header.
		EXPECT_EQ(rom::RecogniseRom(Console::Snes, file, {}).layout.mapping, c.mapping);
	}
}

TEST(RomChecksums, GenesisSumsTheWordsFrom200)
{
	// Five bytes follow the header: two whole words and one odd byte.
	Bytes file = GenesisRom(0x205);
	unsigned expected = 0;
	for (size_t offset = 0x200; offset < 0x204; offset += 2)
		expected += Big16(file, offset);
	expected = (expected + (file[0x204] << 8)) & 0xFFFF;  // an odd last byte is a word's high byte

	const auto changes = rom::FixChecksums(LayoutOf(Console::Genesis, file), file);
	EXPECT_EQ(Big16(file, 0x18E), expected);
	ASSERT_EQ(changes.size(), 1u);
	EXPECT_STREQ(changes[0].name, "Genesis checksum");
	EXPECT_EQ(changes[0].offset, 0x18Eu);
}

TEST(RomChecksums, GameBoyHeaderThenGlobal)
{
	Bytes file = GameBoyRom(32 * kKiB);
	// Clears the 25 bytes from 134 to 14C that the header checksum covers. It subtracts each byte
	// and one more, so with a single 10 among zeros the result is -25 - 0x10 = -41, stored as D7.
	std::fill(file.begin() + 0x134, file.begin() + 0x14D, 0);
	file[0x134] = 0x10;
	file[0x14D] = 0x00;
	const auto changes = rom::FixChecksums(LayoutOf(Console::GameBoy, file), file);
	EXPECT_EQ(file[0x14D], uint8_t(-25 - 0x10));
	// The global sum leaves out its own two bytes at 14E but includes the header checksum at 14D.
	// The header byte therefore has to be written first, or the global sum would be stale at once.
	const unsigned global = (Sum(file, 0, 0x14E) + Sum(file, 0x150, file.size())) & 0xFFFF;
	EXPECT_EQ(Big16(file, 0x14E), global);
	ASSERT_EQ(changes.size(), 2u);
	EXPECT_STREQ(changes[0].name, "Game Boy header checksum");
	EXPECT_EQ(changes[0].digits, 2);
	EXPECT_STREQ(changes[1].name, "Game Boy global checksum");
	EXPECT_TRUE(rom::FixChecksums(LayoutOf(Console::GameBoy, file), file).empty())
		<< "a second pass changes nothing";
}

// Force makes a layout out of random bytes but leaves its hasHeader false, and then FixChecksums
// must report and write nothing. The SNES call also names a mapping, because without a header
// there is nothing to choose one by.
TEST(RomChecksums, OnlyAHeaderTheFileHasIsRewritten)
{
	Bytes snes = RandomBytes(64 * kKiB);
	Bytes genesis = RandomBytes(64 * kKiB);
	const Bytes snesBefore = snes, genesisBefore = genesis;
	const rom::LayoutResult forcedSnes =
		rom::RecogniseRom(Console::Snes, snes, {true, SnesMapping::LoRom});
	const rom::LayoutResult forcedGenesis = rom::RecogniseRom(Console::Genesis, genesis, {true});
	EXPECT_TRUE(rom::FixChecksums(forcedSnes.layout, snes).empty());
	EXPECT_TRUE(rom::FixChecksums(forcedGenesis.layout, genesis).empty());
	EXPECT_EQ(snes, snesBefore);
	EXPECT_EQ(genesis, genesisBefore);
}

}  // namespace
