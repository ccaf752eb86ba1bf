// SPDX-License-Identifier: MIT
#include "SyntheticRoms.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace synthetic {

namespace {

// Writes the text without its terminating zero, so the byte after it keeps its value. The text
// must fit between the offset and the end of the bytes.
void Put(Bytes& bytes, size_t offset, const char* text)
{
	std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

}  // namespace

// Keeps the low 8 bits of each mt19937 number, whose sequence the C++ standard fixes: the same
// size and seed give the same bytes on every platform.
Bytes RandomBytes(size_t size, unsigned seed)
{
	std::mt19937 random(seed);
	Bytes bytes(size);
	std::generate(bytes.begin(), bytes.end(), [&] { return uint8_t(random()); });
	return bytes;
}

// Sizes the file from the header, then overwrites the first 16 random bytes. With 2 PRG banks, 1
// CHR bank and no trainer it is 16 + 32768 + 8192 = 40976 bytes.
Bytes NesRom(NesHeader header, unsigned seed)
{
	const size_t size =
		16 + (header.trainer ? 512 : 0) + header.prgBanks * 16 * kKiB + header.chrBanks * 8 * kKiB;
	Bytes rom = RandomBytes(size, seed);
	Put(rom, 0, "NES\x1A");
	rom[4] = uint8_t(header.prgBanks);
	rom[5] = uint8_t(header.chrBanks);
	// The mapper number is split by nibbles: bits 0-3 go to the top of byte 6, bits 4-7 to the top
	// of byte 7, and in NES 2.0 the bits from 8 up to byte 8. Mapper 4 gives 40 in byte 6.
	rom[6] = uint8_t((header.trainer ? 0x04 : 0x00) | (header.mapper & 0x0F) << 4);
	rom[7] = uint8_t((header.nes2 ? 0x08 : 0x00) | (header.mapper & 0xF0));
	// Clears the random bytes in the rest of the header, which would otherwise read as header
	// fields; it has to come before bytes 8 and 9 are set.
	std::fill(rom.begin() + 8, rom.begin() + 16, 0);
	rom[8] = header.nes2 ? uint8_t(header.mapper >> 8) : 0;
	rom[9] = header.nes2 ? uint8_t(header.prgBanks >> 8) : 0;
	return rom;
}

Bytes BankedNes()
{
	Bytes rom = NesRom({8, 0, false, false, 4});
	for (size_t bank = 0; bank < 16; ++bank)
		rom[16 + bank * 0x2000 + 0x1234] = bank == 3 ? 0x42
			: (bank == 5 || bank == 9)               ? 0x77
													 : 0x11;
	return rom;
}

// Valid here means a plausible map mode and a checksum and complement that add up to FFFF (1234 +
// EDCB). The checksum is not the real sum of the image.
void MakeSnesHeaderValid(Bytes& image, rom::SnesMapping mapping)
{
	const size_t header = rom::SnesHeaderOffset(mapping);
	const size_t other = rom::SnesHeaderOffset(
		mapping == rom::SnesMapping::LoRom ? rom::SnesMapping::HiRom : rom::SnesMapping::LoRom);
	// A 32 KiB image ends before the HiROM header, so there is nothing to spoil there.
	if (other + 0x20 <= image.size())
		image[other + 0x15] = 0x00;
	// The title is padded to 21 characters and so ends just before the map mode byte at 15
	// hexadecimal.
	Put(image, header, "SYNTHETIC TEST ROM   ");
	image[header + 0x15] = mapping == rom::SnesMapping::LoRom ? 0x20 : 0x21;
	image[header + 0x1C] = 0xCB;  // complement EDCB of checksum 1234
	image[header + 0x1D] = 0xED;
	image[header + 0x1E] = 0x34;
	image[header + 0x1F] = 0x12;
}

Bytes SnesRom(size_t imageSize, rom::SnesMapping mapping, bool copierHeader, unsigned seed)
{
	Bytes image = RandomBytes(imageSize, seed);
	MakeSnesHeaderValid(image, mapping);
	if (!copierHeader)
		return image;
	Bytes file(512, 0);
	file.insert(file.end(), image.begin(), image.end());
	return file;
}

// MakeSnesHeaderValid spoils the header at the other place, so calling it twice would leave one
// valid header. The LoROM header is therefore copied in last, from a separate image.
Bytes SnesRomWithBothHeaders()
{
	Bytes image = RandomBytes(128 * kKiB);
	MakeSnesHeaderValid(image, rom::SnesMapping::HiRom);
	const Bytes lo = SnesRom(32 * kKiB, rom::SnesMapping::LoRom, false);
	std::copy(lo.begin() + 0x7FC0, lo.begin() + 0x7FE0, image.begin() + 0x7FC0);
	return image;
}

Bytes GenesisRom(size_t size, unsigned seed)
{
	Bytes rom = RandomBytes(size, seed);
	Put(rom, 0x100, "SEGA GENESIS    ");
	return rom;
}

Bytes GameBoyRom(size_t size, unsigned seed)
{
	Bytes rom = RandomBytes(size, seed);
	std::copy(rom::kGameBoyLogo.begin(), rom::kGameBoyLogo.end(), rom.begin() + 0x104);
	return rom;
}

Bytes GameGearRom(size_t size, unsigned seed)
{
	Bytes rom = RandomBytes(size, seed);
	Put(rom, 0x7FF0, "TMR SEGA");
	return rom;
}

ScratchFolder::ScratchFolder()
{
	// mkdtemp replaces the six X in place, so the string then holds the real folder name.
	std::string pattern = (std::filesystem::temp_directory_path() / "zandor-rom-XXXXXX").string();
	if (!::mkdtemp(pattern.data()))
		throw std::runtime_error("cannot make a scratch folder");
	path = pattern;
}

ScratchFolder::~ScratchFolder()
{
	std::error_code ignored;
	// A test may have taken away the folder's write permission, which would keep its entries from
	// being removed. Errors go to the error code, as a destructor must not throw.
	std::filesystem::permissions(path, std::filesystem::perms::owner_all,
		std::filesystem::perm_options::add, ignored);
	std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> ScratchFolder::Names() const
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(path))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
	std::ofstream(path, std::ios::binary)
		.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteZip(const std::string& path, const std::vector<std::pair<std::string, Bytes>>& members)
{
	int error = 0;
	zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
	if (!archive)
		throw std::runtime_error("cannot make a zip archive");
	for (const auto& [name, bytes] : members) {
		if (name.ends_with('/')) {
			zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
			continue;
		}
		// The final 0 leaves the buffer with the caller: libzip reads the bytes only in zip_close,
		// so the members must live until then.
		zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
		if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
			throw std::runtime_error("cannot add to a zip archive");
	}
	if (zip_close(archive) != 0)
		throw std::runtime_error("cannot write a zip archive");
}

Bytes ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace synthetic
