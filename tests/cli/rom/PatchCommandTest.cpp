// zandor patch, run as users run it: patched copies and IPS files byte for byte, and every refusal
// leaving OUT uncreated and the ROM as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <numeric>

#include <sys/resource.h>

#include "RomFile.h"
#include "ZandorRun.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::SnesMapping;

namespace {

using Names = std::vector<std::string>;

void Put16(Bytes& bytes, size_t offset, unsigned value, bool bigEndian)
{
	bytes[offset + (bigEndian ? 0 : 1)] = uint8_t(value >> 8);
	bytes[offset + (bigEndian ? 1 : 0)] = uint8_t(value);
}

// A 256 KiB LoROM image after a copier header: the checksum is the plain sum of the image with
// the four checksum bytes counted as FF FF 00 00.
void ExpectSnesChecksum(Bytes& file)
{
	const size_t fields = 512 + 0x7FDC;
	Put16(file, fields, 0xFFFF, false);
	Put16(file, fields + 2, 0x0000, false);
	const unsigned sum = std::accumulate(file.begin() + 512, file.end(), 0u) & 0xFFFF;
	Put16(file, fields, sum ^ 0xFFFF, false);
	Put16(file, fields + 2, sum, false);
}

// Runs zandor with a limit on the size of the files it writes, so that a write past it fails as on
// a full disk. The child inherits the limit and the ignored SIGXFSZ; the test's own small files
// stay below it.
ZandorRun RunWithFileSizeLimit(const std::vector<std::string>& arguments, rlim_t limit)
{
	rlimit before;
	::getrlimit(RLIMIT_FSIZE, &before);
	const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
	const rlimit limited{limit, before.rlim_max};
	::setrlimit(RLIMIT_FSIZE, &limited);
	const ZandorRun run = RunZandor(arguments);
	::setrlimit(RLIMIT_FSIZE, &before);
	std::signal(SIGXFSZ, previousHandler);
	return run;
}

class Patch : public testing::Test {
protected:
	ZandorRun PatchWith(const Bytes& rom, std::vector<std::string> arguments,
		rlim_t fileSizeLimit = RLIM_INFINITY)
	{
		WriteFile(folder.Path("game"), rom);
		arguments.insert(arguments.begin(), {"patch"});
		return fileSizeLimit == RLIM_INFINITY ? RunZandor(arguments)
											  : RunWithFileSizeLimit(arguments, fileSizeLimit);
	}

	ScratchFolder folder;
	const std::string game = folder.Path("game");
	const std::string out = folder.Path("out");
};

TEST_F(Patch, SnesCopyWithItsChecksum)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	const ZandorRun run = PatchWith(rom, {"snes", game, "-o", out, "808000:AD", "818000:BE"});
	Bytes expected = rom;
	expected[512] = 0xAD;
	expected[512 + 0x8000] = 0xBE;
	ExpectSnesChecksum(expected);
	EXPECT_EQ(ReadFile(out), expected);
	char checksums[200];
	std::snprintf(checksums, sizeof checksums,
		"zandor: SNES checksum complement at 0x81DC: EDCB -> "
		"%04X\nzandor: SNES checksum at 0x81DE: 1234 -> %04X\n",
		expected[0x81DC] | expected[0x81DD] << 8, expected[0x81DE] | expected[0x81DF] << 8);
	char lines[100];
	std::snprintf(lines, sizeof lines, "808000:AD\t0x200\t%02X\tAD\n818000:BE\t0x8200\t%02X\tBE\n",
		rom[512], rom[512 + 0x8000]);
	EXPECT_EQ(run.err, std::string(lines) + checksums);
	EXPECT_EQ(run.out, "");
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, KeepChecksumsChangesOnlyTheItemsBytes)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	const ZandorRun run =
		PatchWith(rom, {"snes", game, "-o", out, "--keep-checksums", "808000:AD"});
	Bytes expected = rom;
	expected[512] = 0xAD;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, GenesisWordAndChecksum)
{
	const Bytes rom = GenesisRom(64 * kKiB);
	const ZandorRun run = PatchWith(rom, {"genesis", game, "-o", out, "000300:4E71"});
	Bytes expected = rom;
	Put16(expected, 0x300, 0x4E71, true);
	unsigned sum = 0;
	for (size_t offset = 0x200; offset < expected.size(); offset += 2)
		sum += expected[offset] << 8 | expected[offset + 1];
	Put16(expected, 0x18E, sum, true);
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, GameBoyHeaderAndGlobalChecksums)
{
	const Bytes rom = GameBoyRom(32 * kKiB);
	const ZandorRun run = PatchWith(rom, {"gb", game, "-o", out, "0140:00"});
	Bytes expected = rom;
	expected[0x140] = 0x00;
	uint8_t header = 0;
	for (size_t offset = 0x134; offset < 0x14D; ++offset)
		header = uint8_t(header - expected[offset] - 1);
	expected[0x14D] = header;
	const unsigned global =
		std::accumulate(expected.begin(), expected.end(), 0u) - expected[0x14E] - expected[0x14F];
	Put16(expected, 0x14E, global, true);
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, EveryCandidateWithAll)
{
	const Bytes rom = BankedNes();
	const ZandorRun run = PatchWith(rom, {"nes", game, "-o", out, "--all", "9234:AD"});
	Bytes expected = rom;
	for (size_t bank = 0; bank < 16; ++bank)
		expected[16 + bank * 0x2000 + 0x1234] = 0xAD;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, IpsHoldsTheItemsAndTheChecksumsInOffsetOrder)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	const ZandorRun run =
		PatchWith(rom, {"snes", game, "-o", out, "--ips", "818000:BE", "808000:AD"});
	Bytes patched = rom;
	patched[512] = 0xAD;
	patched[512 + 0x8000] = 0xBE;
	ExpectSnesChecksum(patched);
	const Bytes expected = {'P', 'A', 'T', 'C', 'H', 0x00, 0x02, 0x00, 0x00, 0x01, 0xAD, 0x00, 0x81,
		0xDC, 0x00, 0x04, patched[0x81DC], patched[0x81DD], patched[0x81DE], patched[0x81DF], 0x00,
		0x82, 0x00, 0x00, 0x01, 0xBE, 'E', 'O', 'F'};
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, ReplacesAnExistingFileWithForce)
{
	WriteFile(out, {1, 2, 3});
	const Bytes rom = NesRom({2, 1});
	const ZandorRun run = PatchWith(rom, {"nes", game, "-o", out, "--force", "8000:01"});
	Bytes expected = rom;
	expected[16] = 0x01;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

struct Refusal {
	const char* name;
	std::function<Bytes()> rom;
	std::vector<std::string> arguments;  // "{GAME}" and "{OUT}" stand for the files' paths
	std::string err;                     // "{GAME}" and "{OUT}" likewise
	int status;
	rlim_t fileSizeLimit = RLIM_INFINITY;
};

std::string WithPaths(std::string text, const std::string& game, const std::string& out)
{
	for (const auto& [name, path] :
		{std::pair{std::string("{GAME}"), game}, std::pair{std::string("{OUT}"), out}}) {
		for (size_t at = text.find(name); at != std::string::npos;
			 at = text.find(name, at + path.size()))
			text.replace(at, name.size(), path);
	}
	return text;
}

const char kHelp[] = "; see 'zandor patch --help'\n";

std::vector<Refusal> Refusals()
{
	const auto snes = [] { return SnesRom(64 * kKiB, SnesMapping::LoRom, false); };
	const auto nes = [] { return BankedNes(); };
	return {
		{"EmptyRom", [] { return Bytes(); }, {"nes", "{GAME}", "-o", "{OUT}", "8000:01"},
			"zandor: {GAME}: is empty" + std::string(kHelp), 2},
		{"RomTooLarge", [] { return Bytes(rom::kMaxRomSize + 1); },
			{"genesis", "{GAME}", "-o", "{OUT}", "000200:0000"},
			"zandor: {GAME}: is larger than 16 MiB (16777217 bytes)" + std::string(kHelp), 2},
		{"MorePrgThanTheFile",
			[] {
				Bytes b = NesRom({2, 0});
				b[4] = 4;
				return b;
			},
			{"nes", "{GAME}", "-o", "{OUT}", "8000:01"},
			"zandor: {GAME}: its iNES header claims 64 KiB "
			"of PRG ROM, more than the file holds" +
				std::string(kHelp),
			2},
		{"NotThisConsole", snes, {"genesis", "{GAME}", "-o", "{OUT}", "000200:0000"},
			"zandor: {GAME}: does not look like a Genesis ROM (no 'SEGA' at 100); --force-format "
			"uses it anyway" +
				std::string(kHelp),
			2},
		{"InterleavedGenesis",
			[] {
				Bytes b = GenesisRom(512 + 16 * kKiB);
				b[8] = 0xAA;
				b[9] = 0xBB;
				return b;
			},
			{"genesis", "{GAME}", "-o", "{OUT}", "000200:0000"},
			"zandor: {GAME}: is an interleaved "
			"SMD dump; convert it to a plain .bin or .md file first" +
				std::string(kHelp),
			2},
		{"BothSnesHeaders", [] { return SnesRomWithBothHeaders(); },
			{"snes", "{GAME}", "-o", "{OUT}", "808000:00"},
			"zandor: {GAME}: has valid internal headers "
			"for both LoROM and HiROM; say --lorom or --hirom" +
				std::string(kHelp),
			2},
		{"OutIsRom", snes, {"snes", "{GAME}", "-o", "{GAME}", "--force", "808000:00"},
			"zandor: {GAME}: is the ROM file itself; patch never writes to ROM" +
				std::string(kHelp),
			2},
		{"ItemWithoutOffset", snes, {"snes", "{GAME}", "-o", "{OUT}", "808000:00", "7D8000:00"},
			"zandor: argument 2: '7D8000:00': the address is outside the ROM\nzandor: {OUT}: not "
			"written\n",
			1},
		{"ItemOutsideRom", snes, {"snes", "{GAME}", "-o", "{OUT}", "808000:00", "DD6D-FA76"},
			"zandor: argument 2: 'DD6D-FA76': its patch 7E8000:00 is work RAM, not ROM; a Game "
			"Genie only substitutes bytes the console reads from ROM\nzandor: {OUT}: not "
			"written\n",
			1},
		{"BadItem", snes, {"snes", "{GAME}", "-o", "{OUT}", "808000:0G"},
			"zandor: argument 1: "
			"'808000:0G': 'G' (position 9) is not a hexadecimal digit\nzandor: {OUT}: not "
			"written\n",
			1},
		{"CandidatesWithoutCompare", nes, {"nes", "{GAME}", "-o", "{OUT}", "9234:AD"},
			"zandor: argument 1: '9234:AD': 16 candidate offsets and no compare value to choose "
			"between them; use a code with a compare value, or --all\nzandor: {OUT}: not written\n",
			1},
		{"NoCandidateHoldsTheCompare", nes, {"nes", "{GAME}", "-o", "{OUT}", "--all", "9234?99:AD"},
			"zandor: argument 1: '9234?99:AD': no candidate holds the compare value 99\n"
			"zandor: {OUT}: not written\n",
			1},
		{"Conflict", nes, {"nes", "{GAME}", "-o", "{OUT}", "9234?42:AD", "9234?42:AE"},
			"zandor: '9234?42:AD' and '9234?42:AE' write different bytes to 0x7244 (AD and AE); "
			"{OUT}: not written\n",
			1},
		{"FullDisk", snes, {"snes", "{GAME}", "-o", "{OUT}", "808000:00"},
			"zandor: {OUT}: cannot write: File too large\n", 1, 32 * 1024},
		{"NoItem", snes, {"snes", "{GAME}", "-o", "{OUT}", "-f", "/dev/null"},
			"zandor: no item to patch with" + std::string(kHelp), 2},
	};
}

TEST_F(Patch, RefusalsLeaveOutUncreatedAndRomAsItWas)
{
	for (const Refusal& c : Refusals()) {
		SCOPED_TRACE(c.name);
		std::filesystem::remove(out);
		const Bytes rom = c.rom();
		std::vector<std::string> arguments;
		for (const std::string& argument : c.arguments)
			arguments.push_back(WithPaths(argument, game, out));
		const ZandorRun run = PatchWith(rom, arguments, c.fileSizeLimit);
		EXPECT_EQ(run.err, WithPaths(c.err, game, out));
		EXPECT_EQ(run.status, c.status);
		EXPECT_EQ(folder.Names(), Names({"game"}));
		EXPECT_EQ(ReadFile(game), rom);
	}
}

TEST_F(Patch, RefusesToReplaceAFileOrToWriteTheRomThroughALink)
{
	const Bytes rom = NesRom({2, 1});
	WriteFile(out, {1, 2, 3});
	const ZandorRun exists = PatchWith(rom, {"nes", game, "-o", out, "8000:01"});
	EXPECT_EQ(exists.err, "zandor: " + out + ": exists already; --force replaces it" + kHelp);
	EXPECT_EQ(exists.status, 2);
	EXPECT_EQ(ReadFile(out), Bytes({1, 2, 3}));

	std::filesystem::create_hard_link(game, folder.Path("hard"));
	std::filesystem::create_symlink(game, folder.Path("soft"));
	for (const char* link : {"hard", "soft"}) {
		const ZandorRun run =
			PatchWith(rom, {"nes", game, "-o", folder.Path(link), "--force", "8000:01"});
		EXPECT_EQ(run.status, 2) << link;
	}
	EXPECT_EQ(ReadFile(game), rom);
	EXPECT_EQ(folder.Names(), Names({"game", "hard", "out", "soft"}));
}

TEST_F(Patch, AFolderThatTakesNoFile)
{
	const Bytes rom = NesRom({2, 1});
	const ZandorRun run = PatchWith(rom, {"nes", game, "-o", "/proc/zandor-out.nes", "8000:01"});
	EXPECT_EQ(
		run.err.rfind("zandor: /proc/zandor-out.nes: cannot create a file in its folder: ", 0), 0u)
		<< run.err;
	EXPECT_EQ(run.status, 1);
	EXPECT_FALSE(std::filesystem::exists("/proc/zandor-out.nes"));
}

TEST_F(Patch, AMissingOrDirectoryRom)
{
	for (const std::string& rom : {folder.Path("none.nes"), folder.Path("")}) {
		const ZandorRun run = RunZandor({"patch", "nes", rom, "-o", out, "8000:01"});
		EXPECT_EQ(run.status, 2) << rom;
		EXPECT_FALSE(std::filesystem::exists(out));
	}
}

}  // namespace
