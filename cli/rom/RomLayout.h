// SPDX-License-Identifier: MIT
// Recognises a console's ROM file by its content and finds where the ROM image lies in it: the
// iNES header (and trainer) before a NES PRG ROM, a SNES copier header and the internal header
// that says LoROM or HiROM, an interleaved Genesis dump (refused), the Game Boy logo, the Game
// Gear "TMR SEGA" header. A file that does not look like the console's ROM is refused unless the
// user forces the format; a header that contradicts the file (more PRG ROM than it holds) always
// is.
#ifndef ROM_LAYOUT_H
#define ROM_LAYOUT_H

#include <cstddef>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Console.h"

namespace rom {

// The logo every Game Boy cartridge carries at 104; the boot ROM refuses a cartridge without it.
inline constexpr std::array<uint8_t, 48> kGameBoyLogo = {0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00,
	0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D, 0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00,
	0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99, 0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC,
	0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E};

enum class SnesMapping { Unknown, LoRom, HiRom };

struct RomLayout {
	Console console = Console::Nes;
	size_t imageStart = 0;  // bytes before the image: iNES header and trainer, SNES copier header
	size_t imageSize = 0;   // the image: a NES file's PRG ROM, the whole ROM elsewhere
	SnesMapping mapping = SnesMapping::Unknown;
	// The console's own header was found, so its checksums are the game's and may be rewritten.
	bool hasHeader = false;
	int nesMapper = -1;  // the iNES mapper number, -1 without an iNES header
};

struct FormatChoice {
	bool forceFormat = false;  // use the file even when it does not look like the console's ROM
	SnesMapping mapping = SnesMapping::Unknown;  // --lorom / --hirom
};

enum class LayoutError {
	None,
	NotThisConsole,  // the file does not look like the console's ROM; --force-format uses it
	NeedsMapping,    // SNES: both or neither internal header valid; --lorom or --hirom must say
	Unusable,        // the file contradicts itself or cannot be read as the console's ROM at all
};

struct LayoutResult {
	RomLayout layout;
	LayoutError error = LayoutError::None;
	std::string message;  // one line, for the user, when error is not None
};

LayoutResult RecogniseRom(Console console, std::span<const uint8_t> file, FormatChoice choice);

// The image offset of the SNES internal header of a mapping: 7FC0 for LoROM, FFC0 for HiROM.
size_t SnesHeaderOffset(SnesMapping mapping);

}  // namespace rom

#endif  // ROM_LAYOUT_H
