// SPDX-License-Identifier: MIT
// Synthetic ROM files for the tests: random bytes from a fixed seed, with just the headers each
// console's format needs. Never a real game.
#ifndef SYNTHETIC_ROMS_H
#define SYNTHETIC_ROMS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RomLayout.h"

namespace synthetic {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t kKiB = 1024;

Bytes RandomBytes(size_t size, unsigned seed = 1);

struct NesHeader {
	size_t prgBanks = 2;  // of 16 KiB
	size_t chrBanks = 1;  // of 8 KiB
	bool trainer = false;
	bool nes2 = false;
	unsigned mapper = 0;
};
Bytes NesRom(NesHeader header, unsigned seed = 1);
// 128 KiB of PRG ROM for an MMC3, sixteen 8 KiB banks. At 1234 within a bank, bank 3 holds 42,
// banks 5 and 9 hold 77, every other bank 11.
Bytes BankedNes();

// A SNES image with a valid internal header for the mapping (and an invalid one at the other
// place), after a 512-byte copier header when asked.
Bytes SnesRom(size_t imageSize, rom::SnesMapping mapping, bool copierHeader, unsigned seed = 1);
// 128 KiB whose internal headers are valid for both LoROM and HiROM.
Bytes SnesRomWithBothHeaders();
// Makes the internal header of the mapping valid in an image (file without copier header).
void MakeSnesHeaderValid(Bytes& image, rom::SnesMapping mapping);

Bytes GenesisRom(size_t size, unsigned seed = 1);
Bytes GameBoyRom(size_t size, unsigned seed = 1);
Bytes GameGearRom(size_t size, unsigned seed = 1);

// A fresh empty folder under the test's temporary folder, removed by the destructor.
class ScratchFolder {
public:
	ScratchFolder();
	~ScratchFolder();
	ScratchFolder(const ScratchFolder&) = delete;
	ScratchFolder& operator=(const ScratchFolder&) = delete;

	std::string Path(const std::string& name) const { return path + "/" + name; }
	std::vector<std::string> Names() const;  // every entry, hidden ones included, sorted

private:
	std::string path;
};

void WriteFile(const std::string& path, const Bytes& bytes);
// A zip archive of the members, compressed as archivers compress them (a name ending in '/' is a
// folder).
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, Bytes>>& members);
Bytes ReadFile(const std::string& path);

}  // namespace synthetic

#endif  // SYNTHETIC_ROMS_H
