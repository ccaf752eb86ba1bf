// SPDX-License-Identifier: MIT
// zandor where, run as users run it, on synthetic ROM files.
#include <gtest/gtest.h>

#include <cstdio>

#include "ConverterCore.h"
#include "RomFile.h"
#include "ZandorRun.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::SnesMapping;

namespace {

// Pads with zeros to at least the given number of digits; a larger value keeps all its digits, so
// Hex(0xB244, 1) is B244.
std::string Hex(unsigned value, int digits)
{
	char text[16];
	std::snprintf(text, sizeof text, "%0*X", digits, value);
	return text;
}

// A where line: the bytes at offset now, then the bytes written, and the offered code if any.
std::string Line(const std::string& label, size_t offset, const Bytes& rom,
	const std::string& written, const std::string& code = {})
{
	// Two digits of the written text stand for one byte, so 4E71 shows the two bytes at offset and
	// offset + 1.
	std::string now;
	for (size_t i = 0; i < written.size() / 2; ++i)
		now += Hex(rom[offset + i], 2);
	return label + "\t0x" + Hex(unsigned(offset), 1) + "\t" + now + "\t" + written +
		(code.empty() ? "" : "\t" + code) + "\n";
}

struct WhereCase {
	const char* name;
	const char* console;
	Bytes rom;
	std::vector<std::string> items;  // after CONSOLE ROM
	// The expected output is a function of the ROM because the "now" bytes and the compare values
	// inside offered codes come from its random contents.
	std::function<std::string(const Bytes&)> out;
	std::string err;
	int status;
};

// Joins address, compare value and new value without separators, the compare value being what the
// ROM holds now: in bank 3 of BankedNes that is 923442AD. The code then applies only while a bank
// with that byte is mapped in.
std::string NesEightLetters(const Bytes& rom, size_t offset)
{
	return NES8HextoGG(CString(("9234" + Hex(rom[offset], 2) + "AD").c_str())).String();
}

// The nine-letter code of a patch of AB at the address, with the byte at offset as compare value.
std::string GameBoyNineLetters(const Bytes& rom, const char* address, size_t offset, bool gameGear)
{
	const std::string code =
		GB9HextoGG(CString((address + Hex(rom[offset], 2) + "8AB").c_str()), gameGear).String();
	return code.substr(0, 3) + "-" + code.substr(3, 3) + "-" + code.substr(6, 3);
}

// Each row mixes items that succeed with items that fail, so it also checks that a failed item
// does not stop the ones after it, and that one failure is enough for status 1. Failed items are
// named by their position among the items, counted from 1. Lower case items come back in upper
// case in the label column.
std::vector<WhereCase> Cases()
{
	return {
		{"NesBankedOffersEightLetterCodes", "nes", BankedNes(),
			{"9234:ad", "9234?77:AD", "9234?99:AD"},
			[](const Bytes& rom) {
				std::string out;
				// 9234 lies in a window that an MMC3 can fill with any 8 KiB bank, so all sixteen
				// banks are candidates and each line offers a code with that bank's own byte as
				// compare value.
				for (size_t bank = 0; bank < 16; ++bank) {
					const size_t offset = 16 + bank * 0x2000 + 0x1234;
					out += Line("9234:AD", offset, rom, "AD", NesEightLetters(rom, offset));
				}
				// The compare value 77 leaves banks 5 and 9, at file offsets B244 and 13244. An
				// item that already has a compare value is offered no further code.
				return out + Line("9234?77:AD", 16 + 5 * 0x2000 + 0x1234, rom, "AD") +
					Line("9234?77:AD", 16 + 9 * 0x2000 + 0x1234, rom, "AD");
			},
			"zandor: argument 3: '9234?99:AD': no candidate holds the compare value 99\n", 1},
		{"NesCodeAsGiven", "nes", NesRom({2, 1}), {"sxiopo"},
			[](const Bytes& rom) { return Line("SXIOPO", 16 + 0x11D9, rom, "AD"); }, "", 0},
		{"NesPartsOfOneCheat", "nes", NesRom({2, 1}), {"8001:01+8002?00:02"},
			[](const Bytes& rom) { return Line("8001:01", 17, rom, "01"); },
			"zandor: argument 1: '8001:01+8002?00:02': part 2 '8002?00:02': no candidate holds the "
			"compare value 00\n",
			1},
		{"SnesLoRomCopierHeader", "snes", SnesRom(256 * kKiB, SnesMapping::LoRom, true),
			{"808000:AD", "01ffff:12", "7E0000:00", "c5ae-1d6d"},
			[](const Bytes& rom) {
				// LoROM maps 32 KiB a bank and banks 80 and up mirror those from 00, so 808000 is
				// image offset 0 and 01FFFF is 8000 + 7FFF = FFFF. The 512 bytes of the copier
				// header are then added, as the offsets are those of the file.
				return Line("808000:AD", 512, rom, "AD") +
					Line("01FFFF:12", 512 + 0xFFFF, rom, "12") +
					Line("C5AE-1D6D", 512 + 0x41F2, rom, "A7");  // 80C1F2:A7
			},
			"zandor: argument 3: '7E0000:00': 7E0000 is work RAM (a raw write, as a Pro Action "
			"Replay makes); a Game Genie code only patches ROM outside 7E0000-7FFFFF and 0000-5FFF "
			"of banks 00-3F and 80-BF\n",
			1},
		// Banks 7E and 7F are work RAM, never a LoROM file's last 64 KiB.
		{"SnesWorkRamIsNoOffset", "snes", SnesRom(4096 * kKiB, SnesMapping::LoRom, false),
			{"DD6D-FA76", "7E8000:00", "7D8000:01"},
			[](const Bytes& rom) { return Line("7D8000:01", 0x3E8000, rom, "01"); },
			"zandor: argument 1: 'DD6D-FA76': its patch 7E8000:00 is work RAM, not ROM; a Game "
			"Genie only substitutes bytes the console reads from ROM\n"
			"zandor: argument 2: '7E8000:00': 7E8000 is work RAM (a raw write, as a Pro Action "
			"Replay makes); a Game Genie code only patches ROM outside 7E0000-7FFFFF and 0000-5FFF "
			"of banks 00-3F and 80-BF\n",
			1},
		{"SnesHiRom", "snes", SnesRom(256 * kKiB, SnesMapping::HiRom, false),
			{"C01234:56", "41F000:56", "001234:00"},
			[](const Bytes& rom) {
				// HiROM maps 64 KiB a bank and the low six bits of the bank number choose it: C0
				// gives bank 0 and 41 gives bank 1, hence 1F000.
				return Line("C01234:56", 0x1234, rom, "56") + Line("41F000:56", 0x1F000, rom, "56");
			},
			"zandor: argument 3: '001234:00': 001234 is mirrored work RAM (a raw write, as a Pro "
			"Action Replay makes); a Game Genie code only patches ROM outside 7E0000-7FFFFF and "
			"0000-5FFF of banks 00-3F and 80-BF\n",
			1},
		{"SnesBothHeadersSaidLoRom", "snes", SnesRomWithBothHeaders(), {"--lorom", "818000:01"},
			[](const Bytes& rom) { return Line("818000:01", 0x8000, rom, "01"); }, "", 0},
		{"GenesisWord", "genesis", GenesisRom(64 * kKiB),
			{"000200:4e71", "000301:4E71", "rfaaa6vr"},
			[](const Bytes& rom) {
				// A Genesis address is the file offset itself. The patch is one word, so the line
				// shows two bytes before and after.
				return Line("000200:4E71", 0x200, rom, "4E71") +
					Line("RFAA-A6VR", 0x402E, rom, "4E71");  // 00402E:4E71
			},
			"zandor: argument 2: '000301:4E71': the address is odd; a Genesis patch writes a word "
			"at an even address\n",
			1},
		{"GameBoyBankedOffersNineLetterCodes", "gb", GameBoyRom(48 * kKiB),
			{"5000:AB", "0150:00", "ab004a"},
			[](const Bytes& rom) {
				// 48 KiB are three 16 KiB banks. 5000 lies in the switchable half, where bank 1
				// gives offset 5000 and bank 2 gives 9000, so each gets a nine-letter code with
				// its own compare value. 0150 lies in the fixed bank: one offset, and no code is
				// needed to tell banks apart. The six-letter code AB0-04A is 5004:AB and is
				// treated like a patch.
				return Line("5000:AB", 0x5000, rom, "AB",
						   GameBoyNineLetters(rom, "5000", 0x5000, false)) +
					Line("5000:AB", 0x9000, rom, "AB",
						GameBoyNineLetters(rom, "5000", 0x9000, false)) +
					Line("0150:00", 0x150, rom, "00") +
					Line("AB0-04A", 0x5004, rom, "AB",
						GameBoyNineLetters(rom, "5004", 0x5004, false)) +
					Line("AB0-04A", 0x9004, rom, "AB",
						GameBoyNineLetters(rom, "5004", 0x9004, false));
			},
			"", 0},
		{"GameGearBanked", "gg", GameGearRom(64 * kKiB), {"5000:AB"},
			[](const Bytes& rom) {
				std::string out;
				// Unlike on the Game Boy, bank 0 can appear at 5000 too, so all four 16 KiB banks
				// of the 64 KiB file are candidates: 1000, 5000, 9000 and D000.
				for (size_t bank = 0; bank < 4; ++bank) {
					const size_t offset = bank * 0x4000 + 0x1000;
					out += Line("5000:AB", offset, rom, "AB",
						GameBoyNineLetters(rom, "5000", offset, true));
				}
				return out;
			},
			"", 0},
	};
}

// The ROM is written as "game", without an extension, so the console comes from the argument and
// not from the file name. The row's function gets the same bytes that were written.
TEST(Where, OneLinePerOffsetAndAMessagePerItemWithout)
{
	for (const WhereCase& c : Cases()) {
		SCOPED_TRACE(c.name);
		ScratchFolder folder;
		WriteFile(folder.Path("game"), c.rom);
		std::vector<std::string> arguments = {"where", c.console, folder.Path("game")};
		arguments.insert(arguments.end(), c.items.begin(), c.items.end());
		const ZandorRun run = RunZandor(arguments);
		EXPECT_EQ(run.out, c.out(c.rom));
		EXPECT_EQ(run.err, c.err);
		EXPECT_EQ(run.status, c.status);
	}
}

// With no items after the ROM, they are read from standard input, one a line. The comment, the
// blank line, the words after the code and the carriage returns must all leave no trace in the
// output or the errors.
TEST(Where, ReadsItemsFromStandardInput)
{
	ScratchFolder folder;
	const Bytes rom = NesRom({2, 1});
	WriteFile(folder.Path("game.nes"), rom);
	const ZandorRun run = RunZandor({"where", "nes", folder.Path("game.nes")},
		"# a list\r\nSXIOPO  infinite lives\r\n\r\n8000:01\r\n");
	EXPECT_EQ(run.out, Line("SXIOPO", 16 + 0x11D9, rom, "AD") + Line("8000:01", 16, rom, "01"));
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(run.status, 0);
}

// Status 2 stands for a command that could not start on its items, against 1 for items that
// failed. Both refusals name the option that gets past them.
TEST(Where, AFileOfAnotherKindIsAUsageError)
{
	ScratchFolder folder;
	WriteFile(folder.Path("both.sfc"), SnesRomWithBothHeaders());
	WriteFile(folder.Path("game.nes"), NesRom({2, 1}));
	const ZandorRun both = RunZandor({"where", "snes", folder.Path("both.sfc"), "808000:00"});
	EXPECT_EQ(both.err,
		"zandor: " + folder.Path("both.sfc") +
			": has valid internal headers for "
			"both LoROM and HiROM; say --lorom or --hirom; see 'zandor where --help'\n");
	EXPECT_EQ(both.status, 2);
	const ZandorRun other = RunZandor({"where", "gb", folder.Path("game.nes"), "0150:00"});
	EXPECT_EQ(other.err,
		"zandor: " + folder.Path("game.nes") +
			": does not look like a Game Boy "
			"ROM (no Nintendo logo at 104); --force-format uses it anyway; see 'zandor where "
			"--help'\n");
	EXPECT_EQ(other.status, 2);
	const ZandorRun forced =
		RunZandor({"where", "gb", "--force-format", folder.Path("game.nes"), "0000:00"});
	// Only the label and the offset are compared: these 11 characters show that the NES file was
	// read as a plain Game Boy image from its first byte.
	EXPECT_EQ(forced.out.substr(0, 11), "0000:00\t0x0");
	EXPECT_EQ(forced.status, 0);
}

// A UxROM and an MMC3 file give only the banks the console can show at an address; a mapper whose
// banks are not known here gives every 8 KiB bank, and says so.
TEST(Where, TheMapperDecidesTheBanks)
{
	ScratchFolder folder;
	// In the first two rows the address lies in a window fixed to the last bank: 16 KiB bank 7 for
	// the UxROM file, 8 KiB bank 15 for the MMC3 file. With mapper 5, 32 KiB of PRG ROM still give
	// one offset, E234 - 8000 = 6234, and no note; 64 KiB give eight, each 0234 into its bank.
	const struct {
		const char* name;
		NesHeader header;
		const char* item;
		std::vector<size_t> offsets;
		std::string note;
	} cases[] = {
		{"uxrom.nes", {8, 0, false, false, 2}, "C234:AD", {16 + 7 * 0x4000 + 0x234}, ""},
		{"mmc3.nes", {8, 0, false, false, 4}, "E234:AD", {16 + 15 * 0x2000 + 0x0234}, ""},
		{"mmc5small.nes", {2, 0, false, false, 5}, "E234:AD", {16 + 0x6234}, ""},
		{"mmc5big.nes", {4, 0, false, false, 5}, "E234:AD",
			{16 + 0x0234, 16 + 0x2234, 16 + 0x4234, 16 + 0x6234, 16 + 0x8234, 16 + 0xA234,
				16 + 0xC234, 16 + 0xE234},
			": mapper 5 is not one whose banks are known here: every 8 KiB bank of its PRG ROM is "
			"a candidate\n"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		const Bytes rom = NesRom(c.header);
		WriteFile(folder.Path(c.name), rom);
		const ZandorRun run = RunZandor({"where", "nes", folder.Path(c.name), c.item});
		// A code with a compare value is expected only when there is more than one offset to tell
		// apart. The first four characters of the item are the address, as in E234.
		std::string out;
		for (size_t offset : c.offsets)
			out += Line(c.item, offset, rom, "AD",
				c.offsets.size() > 1
					? NES8HextoGG(
						  CString((std::string(c.item, 4) + Hex(rom[offset], 2) + "AD").c_str()))
						  .String()
					: std::string());
		EXPECT_EQ(run.out, out);
		// The note goes to standard error, but it is no failure: the status stays 0.
		EXPECT_EQ(run.err, c.note.empty() ? "" : "zandor: " + folder.Path(c.name) + c.note);
		EXPECT_EQ(run.status, 0);
	}
}

// A ROM inside a zip archive, as ROM sets keep their games, is read when it is the only file.
TEST(Where, AZipArchiveOfOneRom)
{
	ScratchFolder folder;
	const Bytes rom = NesRom({2, 1});
	const std::string zip = folder.Path("game.zip");
	// The folder entry is not counted as a file, so this archive still holds one ROM.
	WriteZip(zip, {{"Game (U)/", {}}, {"Game (U)/game.nes", rom}});
	const ZandorRun run = RunZandor({"where", "nes", zip, "SXIOPO"});
	EXPECT_EQ(run.out, Line("SXIOPO", 16 + 0x11D9, rom, "AD"));
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(run.status, 0);

	// Each archive breaks one condition: two files, no file, an empty file, and a file one byte
	// over the limit, 16 * 1024 * 1024 + 1 = 16777217.
	const struct {
		const char* name;
		std::vector<std::pair<std::string, Bytes>> members;
		std::string reason;
	} refused[] = {
		{"two.zip", {{"a.nes", rom}, {"readme.txt", {'h', 'i'}}},
			"is a zip archive of 2 files; where and patch read an archive that holds one ROM"},
		{"none.zip", {{"folder/", {}}},
			"is a zip archive of 0 files; where and patch read an archive that holds one ROM"},
		{"empty.zip", {{"game.nes", {}}}, "holds 'game.nes', which is empty"},
		{"huge.zip", {{"huge.nes", Bytes(rom::kMaxRomSize + 1)}},
			"holds 'huge.nes', larger than 16 MiB (16777217 bytes)"},
	};
	for (const auto& c : refused) {
		WriteZip(folder.Path(c.name), c.members);
		const ZandorRun refusal = RunZandor({"where", "nes", folder.Path(c.name), "SXIOPO"});
		EXPECT_EQ(refusal.err,
			"zandor: " + folder.Path(c.name) + ": " + c.reason + "; see 'zandor where --help'\n")
			<< c.name;
		EXPECT_EQ(refusal.status, 2) << c.name;
	}
	Bytes damaged = ReadFile(zip);
	// Random bytes hardly compress, so the ROM's data fills nearly the whole archive and its
	// middle byte belongs to that data. The directory stays readable, and the damage shows only
	// when the member is read.
	damaged[damaged.size() / 2] ^= 0xFF;
	WriteFile(folder.Path("damaged.zip"), damaged);
	const ZandorRun bad = RunZandor({"where", "nes", folder.Path("damaged.zip"), "SXIOPO"});
	EXPECT_EQ(bad.status, 2) << bad.err;
	EXPECT_EQ(bad.out, "");
}

// Offsets are decimal in JSON, where the text form has hexadecimal: 20480 is 5000, 36864 is 9000
// and 336 is 150. An offset without an offered code gets null, so the key is present in every
// object.
TEST(Where, JsonGivesOneObjectAnOffset)
{
	ScratchFolder folder;
	const Bytes rom = GameBoyRom(48 * kKiB);
	WriteFile(folder.Path("game"), rom);
	const ZandorRun run =
		RunZandor({"where", "--format", "json", "gb", folder.Path("game"), "5000:AB", "0150:00"});
	EXPECT_EQ(run.status, 0);
	EXPECT_EQ(run.out,
		"{\"item\":\"5000:AB\",\"offset\":20480,\"now\":\"" + Hex(rom[0x5000], 2) +
			"\",\"patched\":\"AB\",\"code\":\"" + GameBoyNineLetters(rom, "5000", 0x5000, false) +
			"\"}\n"
			"{\"item\":\"5000:AB\",\"offset\":36864,\"now\":\"" +
			Hex(rom[0x9000], 2) + "\",\"patched\":\"AB\",\"code\":\"" +
			GameBoyNineLetters(rom, "5000", 0x9000, false) +
			"\"}\n"
			"{\"item\":\"0150:00\",\"offset\":336,\"now\":\"" +
			Hex(rom[0x150], 2) + "\",\"patched\":\"00\",\"code\":null}\n");
}

}  // namespace
