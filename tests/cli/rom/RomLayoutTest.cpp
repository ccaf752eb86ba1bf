// SPDX-License-Identifier: MIT
// Recognising each console's ROM file by its content, and where its image lies in the file.
#include <gtest/gtest.h>

#include "RomLayout.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::LayoutError;
using rom::SnesMapping;

namespace {

// One file and what recognition must say of it. A row fills in either layout or message; the other
// stays empty. In layout the values are console, image start, image size, mapping, whether a
// header was found, and the NES mapper, which may be left out where it is not compared.
struct LayoutCase {
	const char* name;
	Console console;
	Bytes file;
	rom::FormatChoice choice;
	LayoutError error;
	rom::RomLayout layout;  // when error is None
	const char* message;    // when it is not
};

// Flips all bits of one byte, so the result differs from the original whatever was there. Rows use
// it to spoil a single byte of a signature or header. The file is taken by value and the caller's
// copy stays whole.
Bytes Without(Bytes bytes, size_t offset)
{
	bytes[offset] ^= 0xFF;
	return bytes;
}

// Drops the last byte, which leaves a header claiming one byte more than the file has.
Bytes Shortened(Bytes bytes)
{
	bytes.pop_back();
	return bytes;
}

// A NES 2.0 file for a UxROM whose PRG ROM size is in the exponent form 2^E × (2M + 1), with
// prgSize bytes after its header.
Bytes Nes2Exponent(unsigned exponent, unsigned multiplier, size_t prgSize)
{
	Bytes file = RandomBytes(16 + prgSize);
	std::copy_n("NES\x1A", 4, file.begin());
	// The exponent takes the upper six bits and the multiplier the lower two. For 13 and 1 the
	// byte is 35, meaning 2^13 × 3 = 24 KiB.
	file[4] = uint8_t(exponent << 2 | multiplier);
	file[5] = 0;
	// The high nibble is the low nibble of the mapper number, here 2 for UxROM.
	file[6] = 0x20;
	// Bits 2 and 3 holding binary 10 mark the header as NES 2.0; without that mark byte 9 would
	// not be read as part of the size.
	file[7] = 0x08;
	// Has to come before byte 9 is set, since it clears that byte too.
	std::fill(file.begin() + 8, file.begin() + 16, 0);
	// F in the low nibble selects the exponent form for byte 4.
	file[9] = 0x0F;
	return file;
}

// An old header that a dumping tool signed over bytes 7 to 15.
Bytes WithToolName(Bytes file)
{
	// Nine characters without the terminator, so the first PRG byte is untouched. Byte 7 becomes
	// 'D', 44, whose high nibble would turn mapper 2 into 42 if it were believed. The row built
	// with mapper 12 therefore expects 2: only the nibble in byte 6 counts.
	std::copy_n("DiskDude!", 9, file.begin() + 7);
	return file;
}

Bytes InterleavedGenesis()
{
	// An SMD dump is a 512-byte header followed by 16 KiB blocks, here two of them; the AA BB set
	// below at offset 8 is the header's mark.
	Bytes file = GenesisRom(512 + 32 * kKiB);
	file[8] = 0xAA;
	file[9] = 0xBB;
	return file;
}

// Force alone does not settle everything: a SNES file without a valid header still needs a
// mapping, and an interleaved Genesis dump is still refused.
const rom::FormatChoice kForce{true, SnesMapping::Unknown};
const rom::FormatChoice kLoRom{false, SnesMapping::LoRom};
const rom::FormatChoice kForceHiRom{true, SnesMapping::HiRom};

const char kNotSnes[] = "does not look like a SNES ROM (no valid internal header at 7FC0 or FFC0); "
						"--force-format uses it anyway";

// Where the less plain numbers come from: a trainer moves the NES image to 16 + 512. NES 2.0 count
// 104 is 260 banks of 16 KiB. Exponent 20 claims 2^20 bytes, the 1024 KiB of the message, while 63
// with multiplier 3 claims 2^63 × 7, which does not fit in 64 bits and must not wrap to a small
// size that passes. A forced NES file counts its 16 header bytes as PRG too, hence start 0 and
// size 16 + 32 KiB.
std::vector<LayoutCase> Cases()
{
	// The SNES rows spoil one byte each: 7FDC breaks the match between checksum and complement,
	// 7FD5 the mode byte, and either is enough to reject the file. A file valid as both LoROM and
	// HiROM is not guessed at: it gives NeedsMapping until the choice names one. Naming a mapping
	// together with force accepts random bytes, but hasHeader then stays false.
	return {
		{"NesTwoBanks", Console::Nes, NesRom({2, 1}), {}, LayoutError::None,
			{Console::Nes, 16, 32 * kKiB, SnesMapping::Unknown, true, 0}, ""},
		{"NesTrainerBeforePrg", Console::Nes, NesRom({1, 0, true}), {}, LayoutError::None,
			{Console::Nes, 16 + 512, 16 * kKiB, SnesMapping::Unknown, true, 0}, ""},
		{"Nes2HighBitsOfPrgCount", Console::Nes, NesRom({0x104, 0, false, true}), {},
			LayoutError::None, {Console::Nes, 16, 0x104 * 16 * kKiB, SnesMapping::Unknown, true, 0},
			""},
		{"Nes2ExponentSize", Console::Nes, Nes2Exponent(13, 1, 24 * kKiB), {}, LayoutError::None,
			{Console::Nes, 16, 24 * kKiB, SnesMapping::Unknown, true, 2}, ""},
		{"Nes2ExponentLargerThanTheFile", Console::Nes, Nes2Exponent(20, 0, 32 * kKiB), {},
			LayoutError::Unusable, {},
			"its iNES header claims 1024 KiB of PRG ROM, more than the file holds"},
		{"Nes2ExponentBeyondAnyFile", Console::Nes, Nes2Exponent(63, 3, 32 * kKiB), {},
			LayoutError::Unusable, {},
			"its iNES header claims more than 1 GiB of PRG ROM, more than the file holds"},
		{"NesMapperFromBothNibbles", Console::Nes, NesRom({2, 1, false, false, 0x47}), {},
			LayoutError::None, {Console::Nes, 16, 32 * kKiB, SnesMapping::Unknown, true, 0x47}, ""},
		{"Nes2MapperHighBits", Console::Nes, NesRom({2, 1, false, true, 0x123}), {},
			LayoutError::None, {Console::Nes, 16, 32 * kKiB, SnesMapping::Unknown, true, 0x123},
			""},
		{"NesOldHeaderWithAToolsName", Console::Nes,
			WithToolName(NesRom({2, 1, false, false, 0x12})), {}, LayoutError::None,
			{Console::Nes, 16, 32 * kKiB, SnesMapping::Unknown, true, 2}, ""},
		{"NesHeaderClaimsMoreThanTheFile", Console::Nes, Shortened(NesRom({8, 0})), {},
			LayoutError::Unusable, {},
			"its iNES header claims 128 KiB of PRG ROM, more than the file holds"},
		{"NesNoPrg", Console::Nes, NesRom({0, 1}), {}, LayoutError::Unusable, {},
			"its iNES header gives no PRG ROM"},
		{"NesWithoutMagic", Console::Nes, Without(NesRom({2, 0}), 3), {},
			LayoutError::NotThisConsole, {},
			"does not look like a NES ROM (no iNES header); --force-format uses it anyway"},
		{"NesForcedIsAllPrg", Console::Nes, Without(NesRom({2, 0}), 3), kForce, LayoutError::None,
			{Console::Nes, 0, 16 + 32 * kKiB, SnesMapping::Unknown, false}, ""},
		{"SnesLoRom", Console::Snes, SnesRom(256 * kKiB, SnesMapping::LoRom, false), {},
			LayoutError::None, {Console::Snes, 0, 256 * kKiB, SnesMapping::LoRom, true}, ""},
		{"SnesLoRomCopierHeader", Console::Snes, SnesRom(256 * kKiB, SnesMapping::LoRom, true), {},
			LayoutError::None, {Console::Snes, 512, 256 * kKiB, SnesMapping::LoRom, true}, ""},
		{"SnesHiRom", Console::Snes, SnesRom(256 * kKiB, SnesMapping::HiRom, false), {},
			LayoutError::None, {Console::Snes, 0, 256 * kKiB, SnesMapping::HiRom, true}, ""},
		{"SnesHiRomCopierHeader", Console::Snes, SnesRom(96 * kKiB, SnesMapping::HiRom, true), {},
			LayoutError::None, {Console::Snes, 512, 96 * kKiB, SnesMapping::HiRom, true}, ""},
		{"SnesBadSum", Console::Snes,
			Without(SnesRom(64 * kKiB, SnesMapping::LoRom, false), 0x7FDC), {},
			LayoutError::NotThisConsole, {}, kNotSnes},
		{"SnesWrongModeByte", Console::Snes,
			Without(SnesRom(64 * kKiB, SnesMapping::LoRom, false), 0x7FD5), {},
			LayoutError::NotThisConsole, {}, kNotSnes},
		{"SnesBothHeaders", Console::Snes, SnesRomWithBothHeaders(), {}, LayoutError::NeedsMapping,
			{}, "has valid internal headers for both LoROM and HiROM; say --lorom or --hirom"},
		{"SnesBothHeadersLoRomSaid", Console::Snes, SnesRomWithBothHeaders(), kLoRom,
			LayoutError::None, {Console::Snes, 0, 128 * kKiB, SnesMapping::LoRom, true}, ""},
		{"SnesForcedNeitherHeader", Console::Snes, RandomBytes(64 * kKiB), kForce,
			LayoutError::NeedsMapping, {},
			"has no valid internal header to tell LoROM from HiROM; say --lorom or --hirom"},
		{"SnesForcedHiRomWithoutHeader", Console::Snes, RandomBytes(64 * kKiB), kForceHiRom,
			LayoutError::None, {Console::Snes, 0, 64 * kKiB, SnesMapping::HiRom, false}, ""},
		{"Genesis", Console::Genesis, GenesisRom(64 * kKiB), {}, LayoutError::None,
			{Console::Genesis, 0, 64 * kKiB, SnesMapping::Unknown, true}, ""},
		{"GenesisInterleaved", Console::Genesis, InterleavedGenesis(), kForce,
			LayoutError::Unusable, {},
			"is an interleaved SMD dump; convert it to a plain .bin or .md file first"},
		{"GenesisWithoutSega", Console::Genesis, Without(GenesisRom(64 * kKiB), 0x100), {},
			LayoutError::NotThisConsole, {},
			"does not look like a Genesis ROM (no 'SEGA' at 100); --force-format uses it anyway"},
		{"GameBoy", Console::GameBoy, GameBoyRom(64 * kKiB), {}, LayoutError::None,
			{Console::GameBoy, 0, 64 * kKiB, SnesMapping::Unknown, true}, ""},
		{"GameBoyWithoutLogo", Console::GameBoy, Without(GameBoyRom(32 * kKiB), 0x133), {},
			LayoutError::NotThisConsole, {},
			"does not look like a Game Boy ROM (no Nintendo logo at "
			"104); --force-format uses it anyway"},
		{"GameGear", Console::GameGear, GameGearRom(128 * kKiB), {}, LayoutError::None,
			{Console::GameGear, 0, 128 * kKiB, SnesMapping::Unknown, true}, ""},
		{"GameGearForced", Console::GameGear, RandomBytes(8 * kKiB), kForce, LayoutError::None,
			{Console::GameGear, 0, 8 * kKiB, SnesMapping::Unknown, false}, ""},
		{"GameGearGivenASnesRom", Console::GameGear, SnesRom(64 * kKiB, SnesMapping::LoRom, false),
			{}, LayoutError::NotThisConsole, {},
			"does not look like a Game Gear ROM (no 'TMR SEGA' "
			"header at 7FF0, 3FF0 or 1FF0); --force-format uses it anyway"},
	};
}

TEST(RomLayout, RecognisesEachConsoleByContent)
{
	for (const LayoutCase& c : Cases()) {
		SCOPED_TRACE(c.name);
		const rom::LayoutResult result = rom::RecogniseRom(c.console, c.file, c.choice);
		EXPECT_EQ(result.error, c.error);
		EXPECT_EQ(result.message, c.message);
		// A refused file has no layout worth comparing; its row leaves that field empty.
		if (c.error != LayoutError::None)
			continue;
		EXPECT_EQ(result.layout.console, c.layout.console);
		EXPECT_EQ(result.layout.imageStart, c.layout.imageStart);
		EXPECT_EQ(result.layout.imageSize, c.layout.imageSize);
		EXPECT_EQ(result.layout.mapping, c.layout.mapping);
		EXPECT_EQ(result.layout.hasHeader, c.layout.hasHeader);
		// The mapper is compared just where an iNES header supplied it; the forced NES row gives
		// none.
		if (c.console == Console::Nes && c.layout.hasHeader) {
			EXPECT_EQ(result.layout.nesMapper, c.layout.nesMapper);
		}
	}
}

}  // namespace
