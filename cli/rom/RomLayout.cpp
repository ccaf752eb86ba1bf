// SPDX-License-Identifier: MIT
#include "RomLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace rom {

namespace {

constexpr size_t kKiB = 1024;

// A file too short for the text gives false instead of a read past its end, so callers need no
// size test first.
bool HasAt(std::span<const uint8_t> file, size_t offset, std::span<const uint8_t> expected)
{
	return offset + expected.size() <= file.size() &&
		std::equal(expected.begin(), expected.end(), file.begin() + offset);
}

bool HasTextAt(std::span<const uint8_t> file, size_t offset, std::string_view text)
{
	return HasAt(file, offset, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

unsigned LittleEndian16(std::span<const uint8_t> bytes, size_t offset)
{
	return bytes[offset] | unsigned(bytes[offset + 1]) << 8;
}

LayoutResult Recognised(RomLayout layout)
{
	return {layout, LayoutError::None, {}};
}

LayoutResult Refused(LayoutError error, std::string message)
{
	return {{}, error, std::move(message)};
}

// For refusals that --force-format can lift; those made with LayoutError::Unusable hold even when
// it is given.
LayoutResult NotLike(const char* expected)
{
	return Refused(LayoutError::NotThisConsole,
		std::string("does not look like ") + expected + "; --force-format uses it anyway");
}

// The mapper number: bytes 6 and 7, and byte 8 in NES 2.0. An old header with bytes 12-15 not
// zero is one a dumping tool wrote its name into, over byte 7; only byte 6 is read then.
int NesMapper(std::span<const uint8_t> header, bool nes2)
{
	// Byte 6 gives the low four bits, byte 7 the next four and byte 8 the top four. Bytes 12, 40
	// and 01 give 1, then 41, and in NES 2.0 141, which is mapper 321.
	const int low = header[6] >> 4;
	if (nes2)
		return low | (header[7] & 0xF0) | (header[8] & 0x0F) << 8;
	const bool tagged = std::any_of(header.begin() + 12, header.begin() + 16,
		[](uint8_t byte) { return byte != 0; });
	return tagged ? low : low | (header[7] & 0xF0);
}

// The PRG ROM's size in bytes: a count of 16 KiB banks, or in NES 2.0 with the high nibble F an
// exponent form, 2^E × (2M + 1) from byte 4 = EEEEEEMM. SIZE_MAX where it could not fit a file.
size_t NesPrgSize(std::span<const uint8_t> header, bool nes2)
{
	// In NES 2.0 the low nibble of byte 9 extends the bank count: byte 4 = 2 with nibble 0 is 32
	// KiB, and byte 4 = 0 with nibble 1 is 256 banks, or 4 MiB.
	const unsigned high = nes2 ? header[9] & 0x0F : 0;
	if (high != 0x0F)
		return (header[4] | size_t(high) << 8) * 16 * kKiB;
	// For byte 4 = 3D the exponent is 15 and M is 1, so the size is 32768 * 3, or 96 KiB.
	const unsigned exponent = header[4] >> 2;
	// Larger exponents are cut off before the shift, which would be undefined once it reached the
	// width of size_t.
	if (exponent > 30)
		return SIZE_MAX;
	return (size_t(1) << exponent) * ((header[4] & 3) * 2 + 1);
}

LayoutResult RecogniseNes(std::span<const uint8_t> file, bool force)
{
	if (!HasTextAt(file, 0, "NES\x1A")) {
		if (!force)
			return NotLike("a NES ROM (no iNES header)");
		// Without a header the whole file is taken as PRG ROM.
		return Recognised({Console::Nes, 0, file.size(), SnesMapping::Unknown, false});
	}
	// Everything below indexes the 16 header bytes, and the four-byte signature alone does not
	// prove they are there.
	if (file.size() < 16)
		return Refused(LayoutError::Unusable, "ends inside its iNES header");
	// Bits 2 and 3 of byte 7 hold the value 2 in a NES 2.0 header.
	const bool nes2 = (file[7] & 0x0C) == 0x08;
	// Bit 2 of byte 6 marks a 512-byte trainer between the header and the PRG ROM, which then
	// starts at 528 instead of 16.
	const size_t start = 16 + ((file[6] & 0x04) ? 512 : 0);
	const size_t prgSize = NesPrgSize(file, nes2);
	if (prgSize == 0)
		return Refused(LayoutError::Unusable, "its iNES header gives no PRG ROM");
	// The first test also guards the addition: 16 + SIZE_MAX would wrap to 15 and pass the second
	// one.
	if (prgSize > file.size() || start + prgSize > file.size())
		return Refused(LayoutError::Unusable,
			"its iNES header claims " +
				(prgSize == SIZE_MAX ? std::string("more than 1 GiB")
									 : std::to_string(prgSize / kKiB) + " KiB") +
				" of PRG ROM, more than the file holds");
	// The image is the PRG ROM alone; whatever follows it in the file lies outside.
	return Recognised(
		{Console::Nes, start, prgSize, SnesMapping::Unknown, true, NesMapper(file, nes2)});
}

bool SnesHeaderValid(std::span<const uint8_t> image, SnesMapping mapping)
{
	const size_t header = SnesHeaderOffset(mapping);
	// Covers the whole header, so the mode and checksum reads below stay inside the image.
	if (header + 0x20 > image.size())
		return false;
	const unsigned mode = image[header + 0x15];
	const bool modeFits = mapping == SnesMapping::LoRom ? (mode == 0x20 || mode == 0x30)
														: (mode == 0x21 || mode == 0x31);
	// Two 16-bit words add up to FFFF only when one is the other's complement, as 1234 and EDCB
	// do. The checksum is not compared with the ROM's contents, so an image with altered bytes is
	// still recognised.
	return modeFits &&
		LittleEndian16(image, header + 0x1C) + LittleEndian16(image, header + 0x1E) == 0xFFFF;
}

LayoutResult RecogniseSnes(std::span<const uint8_t> file, FormatChoice choice)
{
	// A copier header shows only in the size: 524800 bytes are 512 KiB plus 512, so the image
	// starts at 512. Header offsets are then counted from the image, not from the file.
	const size_t copier = file.size() % kKiB == 512 ? 512 : 0;
	const std::span<const uint8_t> image = file.subspan(copier);
	const bool lo = SnesHeaderValid(image, SnesMapping::LoRom);
	const bool hi = SnesHeaderValid(image, SnesMapping::HiRom);
	if (!lo && !hi && !choice.forceFormat)
		return NotLike("a SNES ROM (no valid internal header at 7FC0 or FFC0)");
	// A mapping the user chose wins over what the headers suggest; they decide only when it is
	// Unknown.
	SnesMapping mapping = choice.mapping;
	if (mapping == SnesMapping::Unknown) {
		// Equal means both headers are valid or neither is, and in both cases they cannot choose.
		// Neither gets this far only with forceFormat.
		if (lo == hi)
			return Refused(LayoutError::NeedsMapping,
				lo ? "has valid internal headers for both LoROM and HiROM; say --lorom or --hirom"
				   : "has no valid internal header to tell LoROM from HiROM; say --lorom or "
					 "--hirom");
		mapping = lo ? SnesMapping::LoRom : SnesMapping::HiRom;
	}
	// Tells of the chosen mapping's header only. If LoROM is forced on a file with just a HiROM
	// header, this is false, and FixChecksums leaves the file alone.
	const bool hasHeader = mapping == SnesMapping::LoRom ? lo : hi;
	return Recognised({Console::Snes, copier, image.size(), mapping, hasHeader});
}

LayoutResult RecogniseGenesis(std::span<const uint8_t> file, bool force)
{
	// A copier's 512-byte header marked AA BB, before 16 KiB blocks of odd and even bytes apart.
	if (file.size() % (16 * kKiB) == 512 && file[8] == 0xAA && file[9] == 0xBB)
		return Refused(LayoutError::Unusable,
			"is an interleaved SMD dump; convert it to a plain .bin or .md file first");
	// Tested even when forced, since hasHeader decides whether the checksum is rewritten.
	const bool hasHeader = HasTextAt(file, 0x100, "SEGA");
	if (!hasHeader && !force)
		return NotLike("a Genesis ROM (no 'SEGA' at 100)");
	return Recognised({Console::Genesis, 0, file.size(), SnesMapping::Unknown, hasHeader});
}

LayoutResult RecogniseGameBoy(std::span<const uint8_t> file, bool force)
{
	// The size test reaches past the logo to 14F, the last byte that FixGameBoy writes.
	const bool hasHeader = HasAt(file, 0x104, kGameBoyLogo) && file.size() >= 0x150;
	if (!hasHeader && !force)
		return NotLike("a Game Boy ROM (no Nintendo logo at 104)");
	return Recognised({Console::GameBoy, 0, file.size(), SnesMapping::Unknown, hasHeader});
}

LayoutResult RecogniseGameGear(std::span<const uint8_t> file, bool force)
{
	// These are the last 16 bytes of the first 32, 16 and 8 KiB; a file too short for one place
	// simply fails there, and a match at any of them is enough.
	constexpr size_t kHeaderPlaces[] = {0x7FF0, 0x3FF0, 0x1FF0};
	const bool hasHeader = std::any_of(std::begin(kHeaderPlaces), std::end(kHeaderPlaces),
		[&](size_t offset) { return HasTextAt(file, offset, "TMR SEGA"); });
	if (!hasHeader && !force)
		return NotLike("a Game Gear ROM (no 'TMR SEGA' header at 7FF0, 3FF0 or 1FF0)");
	return Recognised({Console::GameGear, 0, file.size(), SnesMapping::Unknown, hasHeader});
}

}  // namespace

// Any mapping but HiRom, Unknown included, gives the LoROM place.
size_t SnesHeaderOffset(SnesMapping mapping)
{
	return mapping == SnesMapping::HiRom ? 0xFFC0 : 0x7FC0;
}

// The file must not be empty in the sense ReadRom ensures, but no minimum beyond that is assumed:
// each recogniser tests the size before it reads a header. SNES alone takes the whole choice, as
// it needs the mapping too.
LayoutResult RecogniseRom(Console console, std::span<const uint8_t> file, FormatChoice choice)
{
	switch (console) {
		case Console::Nes:
			return RecogniseNes(file, choice.forceFormat);
		case Console::Snes:
			return RecogniseSnes(file, choice);
		case Console::Genesis:
			return RecogniseGenesis(file, choice.forceFormat);
		case Console::GameBoy:
			return RecogniseGameBoy(file, choice.forceFormat);
		case Console::GameGear:
			return RecogniseGameGear(file, choice.forceFormat);
	}
	// Reached only by a value outside the enum, as every named console returns above.
	return Refused(LayoutError::Unusable, "unknown console");
}

}  // namespace rom
