// SPDX-License-Identifier: MIT
// zandor patch, run as users run it: patched copies and IPS files byte for byte, and every refusal
// leaving OUT uncreated and the ROM as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <numeric>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BpsApplier.h"
#include "RomEdits.h"
#include "RomFile.h"
#include "ZandorRun.h"
#include "SyntheticRoms.h"

// Runs zandor patch on synthetic ROMs in a scratch folder and compares the files, messages and
// exit status with values worked out here. In the Patch fixture, PatchWith writes the ROM to the
// file game, puts "patch" before the arguments and starts the program, under a file size limit if
// one is given. Expected copies start from the same ROM bytes, and the helpers here compute their
// checksums apart from the program. Tests that kill the program, limit its memory or give it a zip
// file start it without PatchWith.
extern char** environ;

using namespace synthetic;
using rom::SnesMapping;

namespace {

using Names = std::vector<std::string>;

// A socket file bound at path, for as long as the object lives.
class BoundSocket {
public:
	// bind alone creates the socket file; nothing needs to listen, since the tests only look at
	// the kind of file.
	explicit BoundSocket(const std::string& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
	{
		sockaddr_un address = {};
		address.sun_family = AF_UNIX;
		// The address starts as zeros, and leaving out the last byte keeps a zero at the end of
		// the path.
		path.copy(address.sun_path, sizeof address.sun_path - 1);
		EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
	}
	// Closing does not remove the socket file, which stays until its folder is removed.
	~BoundSocket() { ::close(fd); }

private:
	int fd;
};

// Stores the low 16 bits and drops the rest, so callers may pass a sum that they have not reduced.
// 0x4E71 becomes 4E 71 with bigEndian and 71 4E without.
void Put16(Bytes& bytes, size_t offset, unsigned value, bool bigEndian)
{
	bytes[offset + (bigEndian ? 0 : 1)] = uint8_t(value >> 8);
	bytes[offset + (bigEndian ? 1 : 0)] = uint8_t(value);
}

// A 256 KiB LoROM image after a copier header: the checksum is the plain sum of the image with
// the four checksum bytes counted as FF FF 00 00.
void ExpectSnesChecksum(Bytes& file)
{
	// 512 bytes of copier header come before the image, so the fields start at 0x81DC in the file:
	// the complement first and the checksum two bytes on.
	const size_t fields = 512 + 0x7FDC;
	Put16(file, fields, 0xFFFF, false);
	Put16(file, fields + 2, 0x0000, false);
	const unsigned sum = std::accumulate(file.begin() + 512, file.end(), 0u) & 0xFFFF;
	Put16(file, fields, sum ^ 0xFFFF, false);
	Put16(file, fields + 2, sum, false);
}

// Runs zandor with a limit on the size of the files it writes (`ulimit -f`), so that a write past
// it fails as on a full disk. The child inherits the limit with SIGXFSZ at its default, which
// kills a process that does not handle it; the test's own small files stay below the limit.
ZandorRun RunWithFileSizeLimit(const std::vector<std::string>& arguments, rlim_t limit)
{
	rlimit before;
	::getrlimit(RLIMIT_FSIZE, &before);
	// Only the soft limit goes down. The hard limit stays, so that a process without privileges
	// can raise the soft one again afterwards.
	const rlimit limited{limit, before.rlim_max};
	::setrlimit(RLIMIT_FSIZE, &limited);
	const ZandorRun run = RunZandor(arguments);
	::setrlimit(RLIMIT_FSIZE, &before);
	return run;
}

// Each test gets a fresh fixture and so a folder of its own, and no OUT from one test can be seen
// by another.
class Patch : public testing::Test {
protected:
	ZandorRun PatchWith(const Bytes& rom, std::vector<std::string> arguments,
		rlim_t fileSizeLimit = RLIM_INFINITY)
	{
		// The ROM is written before any limit is set, so it may be larger than the limit: the
		// FullDisk case has a ROM of 64 KiB under a limit of 32 KiB.
		WriteFile(folder.Path("game"), rom);
		arguments.insert(arguments.begin(), {"patch"});
		return fileSizeLimit == RLIM_INFINITY ? RunZandor(arguments)
											  : RunWithFileSizeLimit(arguments, fileSizeLimit);
	}

	// folder must stay above game and out, because members are initialised in the order of
	// declaration and both paths are taken from it.
	ScratchFolder folder;
	const std::string game = folder.Path("game");
	const std::string out = folder.Path("out");
};

TEST_F(Patch, SnesCopyWithItsChecksum)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	// In LoROM each bank holds 32 KiB from address 8000, so 808000 is offset 0 of the image and
	// 818000 is offset 0x8000. With the copier header they are 0x200 and 0x8200 in the file.
	const ZandorRun run = PatchWith(rom, {"snes", game, "-o", out, "808000:AD", "818000:BE"});
	Bytes expected = rom;
	expected[512] = 0xAD;
	expected[512 + 0x8000] = 0xBE;
	ExpectSnesChecksum(expected);
	EXPECT_EQ(ReadFile(out), expected);
	char checksums[200];
	// The ROM's old values, EDCB and 1234, are complements of each other. The new ones are read
	// back from the expected file, low byte first.
	std::snprintf(checksums, sizeof checksums,
		"zandor: SNES checksum complement at 0x81DC: EDCB -> "
		"%04X\nzandor: SNES checksum at 0x81DE: 1234 -> %04X\n",
		expected[0x81DC] | expected[0x81DD] << 8, expected[0x81DE] | expected[0x81DF] << 8);
	char lines[100];
	std::snprintf(lines, sizeof lines, "808000:AD\t0x200\t%02X\tAD\n818000:BE\t0x8200\t%02X\tBE\n",
		rom[512], rom[512 + 0x8000]);
	// The items' lines come before those of the checksums. An item's line gives the item, the file
	// offset, the old byte and the new byte.
	EXPECT_EQ(run.err, std::string(lines) + checksums);
	EXPECT_EQ(run.out, "");
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, KeepChecksumsChangesOnlyTheItemsBytes)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	const ZandorRun run =
		PatchWith(rom, {"snes", game, "-o", out, "--keep-checksums", "808000:AD"});
	// The old checksum stays in the expected copy, although the changed byte makes it wrong.
	Bytes expected = rom;
	expected[512] = 0xAD;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

// With --keep-checksums a patch of the checksum bytes writes what it says.
TEST_F(Patch, KeepChecksumsWritesTheChecksumBytesAsGiven)
{
	const Bytes rom = SnesRom(64 * kKiB, SnesMapping::LoRom, false);
	const ZandorRun run =
		PatchWith(rom, {"snes", game, "-o", out, "--keep-checksums", "80FFDC:12"});
	Bytes expected = rom;
	// This ROM has no copier header, so FFDC in the first bank is FFDC - 8000 = 7FDC in the file.
	expected[0x7FDC] = 0x12;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, GenesisWordAndChecksum)
{
	const Bytes rom = GenesisRom(64 * kKiB);
	const ZandorRun run = PatchWith(rom, {"genesis", game, "-o", out, "000300:4E71"});
	Bytes expected = rom;
	Put16(expected, 0x300, 0x4E71, true);
	// The Genesis checksum adds the 16-bit words, high byte first, from 0x200 to the end. Its own
	// word at 0x18E lies before that range and needs no special care; Put16 drops the carry.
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
	// The Game Boy header checksum runs over 0x134 to 0x14C, taking each byte and 1 more from zero
	// in eight bits. The item changes 0x140, inside that range, so both checksums have to follow.
	uint8_t header = 0;
	for (size_t offset = 0x134; offset < 0x14D; ++offset)
		header = uint8_t(header - expected[offset] - 1);
	// This must be stored before the global sum is taken, because that sum covers 0x14D too.
	expected[0x14D] = header;
	// The global checksum is the sum of the whole file without its own two bytes.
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
	// 9234 lies 0x1234 into an 8 KiB bank, and the file has 16 of them after a header of 16 bytes.
	// Without knowing which bank is mapped there, --all writes to each: 0x1244 in the first,
	// 0x3244 in the second.
	for (size_t bank = 0; bank < 16; ++bank)
		expected[16 + bank * 0x2000 + 0x1234] = 0xAD;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, IpsHoldsTheItemsAndTheChecksumsInOffsetOrder)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	// The items are given with the higher address first, so the offset order of the records cannot
	// come from the order of the arguments.
	const ZandorRun run =
		PatchWith(rom, {"snes", game, "-o", out, "--ips", "818000:BE", "808000:AD"});
	Bytes patched = rom;
	patched[512] = 0xAD;
	patched[512 + 0x8000] = 0xBE;
	ExpectSnesChecksum(patched);
	// Three records: one byte at 0x200, the four checksum bytes together at 0x81DC, and one byte
	// at 0x8200.
	const Bytes expected = {'P', 'A', 'T', 'C', 'H', 0x00, 0x02, 0x00, 0x00, 0x01, 0xAD, 0x00, 0x81,
		0xDC, 0x00, 0x04, patched[0x81DC], patched[0x81DD], patched[0x81DE], patched[0x81DF], 0x00,
		0x82, 0x00, 0x00, 0x01, 0xBE, 'E', 'O', 'F'};
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

TEST_F(Patch, ReplacesAnExistingFileWithForce)
{
	// The old file is shorter than the ROM and has other content, so the comparison below shows
	// that it was replaced as a whole.
	WriteFile(out, {1, 2, 3});
	const Bytes rom = NesRom({2, 1});
	const ZandorRun run = PatchWith(rom, {"nes", game, "-o", out, "--force", "8000:01"});
	Bytes expected = rom;
	// 8000 is the first PRG byte, which comes right after the 16 bytes of the iNES header.
	expected[16] = 0x01;
	EXPECT_EQ(ReadFile(out), expected);
	EXPECT_EQ(run.status, 0);
}

// A ROM, a command line and the exact message and status it must end with. rom is a function so
// that a case builds its ROM only when it runs, which matters for the one of more than 16 MiB.
struct Refusal {
	const char* name;
	std::function<Bytes()> rom;
	std::vector<std::string> arguments;  // "{GAME}" and "{OUT}" stand for the files' paths
	std::string err;                     // "{GAME}" and "{OUT}" likewise
	// 2 for a command line or ROM file that cannot be used, 1 when an item is refused or the write
	// fails.
	int status;
	rlim_t fileSizeLimit = RLIM_INFINITY;
};

std::string WithPaths(std::string text, const std::string& game, const std::string& out)
{
	for (const auto& [name, path] :
		{std::pair{std::string("{GAME}"), game}, std::pair{std::string("{OUT}"), out}}) {
		// The search goes on behind the inserted path, so a path that itself held the name would
		// not be replaced again without end.
		for (size_t at = text.find(name); at != std::string::npos;
			 at = text.find(name, at + path.size()))
			text.replace(at, name.size(), path);
	}
	return text;
}

// The end of the messages of status 2; a refused item ends with the "not written" line instead.
const char kHelp[] = "; see 'zandor patch --help'\n";

// Part n of ManyParts: a patch of 8000-9FFF, which every 8 KiB bank of a large NES file may hold.
std::string PartOf(unsigned n)
{
	// Part 128 is 0x8000 + 128, so "8080:EA"; the messages expected for too many writes name it as
	// part 129, counted from 1.
	return rom::HexText(0x8000 + n, 4) + ":EA";
}

// An item of many parts joined by '+', each reaching every bank under --all.
std::string ManyParts(unsigned count)
{
	std::string item;
	for (unsigned n = 0; n < count; ++n)
		item += (n ? "+" : "") + PartOf(n);
	return item;
}

// A row's paths stay as placeholders because the scratch folder has a new path in each test; the
// test that walks the table fills them in.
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
				// Byte 4 of an iNES header counts PRG banks of 16 KiB. The file is built with 2
				// and then claims 4, which is the 64 KiB of the message.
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
				// A multiple of 16 KiB after a 512-byte header, with AA BB at bytes 8 and 9, is
				// the shape of an SMD dump.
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
		{"SnesChecksumBytes", [] { return SnesRom(64 * kKiB, SnesMapping::LoRom, false); },
			{"snes", "{GAME}", "-o", "{OUT}", "80FFDC:12"},
			"zandor: argument 1: '80FFDC:12': writes the SNES checksum complement at 0x7FDC, "
			"which patch rewrites; --keep-checksums writes it as given\nzandor: {OUT}: not "
			"written\n",
			1},
		{"GenesisChecksumWord", [] { return GenesisRom(64 * kKiB); },
			{"genesis", "{GAME}", "-o", "{OUT}", "000300:4E71", "00018E:ABCD"},
			"zandor: argument 2: '00018E:ABCD': writes the Genesis checksum at 0x18E, which "
			"patch rewrites; --keep-checksums writes it as given\nzandor: {OUT}: not written\n",
			1},
		{"GameBoyGlobalChecksumLowByte", [] { return GameBoyRom(32 * kKiB); },
			{"gb", "{GAME}", "-o", "{OUT}", "014F:00"},
			"zandor: argument 1: '014F:00': writes the Game Boy global checksum at 0x14E, which "
			"patch rewrites; --keep-checksums writes it as given\nzandor: {OUT}: not written\n",
			1},
		{"AnItemThatWritesTooMuch",
			[] {
				// 255 banks of 16 KiB are 510 of 8 KiB, and under --all each part writes one byte
				// to each of them. 128 parts make 65280 writes, still within 65536; part 129 would
				// bring them to 65790 and is the one named.
				Bytes b = NesRom({255, 1, false, false, 4});
				return b;
			},
			{"nes", "{GAME}", "-o", "{OUT}", "--all", ManyParts(200)},
			"zandor: argument 1: '" + ManyParts(200) + "': part 129 '" + PartOf(128) +
				"': writes more than 65536 bytes, the most one item may write\n"
				"zandor: {OUT}: not written\n",
			1},
		{"NoItem", snes, {"snes", "{GAME}", "-o", "{OUT}", "-f", "/dev/null"},
			"zandor: no item to patch with" + std::string(kHelp), 2},
	};
}

TEST_F(Patch, RefusalsLeaveOutUncreatedAndRomAsItWas)
{
	for (const Refusal& c : Refusals()) {
		SCOPED_TRACE(c.name);
		// An OUT wrongly left by one case must not make the next one fail. Removing a file that
		// does not exist is no error here.
		std::filesystem::remove(out);
		const Bytes rom = c.rom();
		std::vector<std::string> arguments;
		for (const std::string& argument : c.arguments)
			arguments.push_back(WithPaths(argument, game, out));
		// PatchWith writes the ROM again for each case, so a case starts from a good ROM even if
		// an earlier one had damaged it.
		const ZandorRun run = PatchWith(rom, arguments, c.fileSizeLimit);
		EXPECT_EQ(run.err, WithPaths(c.err, game, out));
		EXPECT_EQ(run.status, c.status);
		// The list has to be exactly this, which rules out a temporary file as well as OUT.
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
	// The old three bytes must still be there, so the refusal has to come before OUT is opened for
	// writing.
	EXPECT_EQ(ReadFile(out), Bytes({1, 2, 3}));

	std::filesystem::create_hard_link(game, folder.Path("hard"));
	std::filesystem::create_symlink(game, folder.Path("soft"));
	// Both links have names other than the ROM's but lead to its data, so comparing paths as text
	// would miss them. --force permits replacing a file, not the ROM.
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
	// /proc takes no new files from any user. A folder closed by its permissions would not stop
	// the tests when they run as root.
	const ZandorRun run = PatchWith(rom, {"nes", game, "-o", "/proc/zandor-out.nes", "8000:01"});
	EXPECT_EQ(
		run.err.rfind("zandor: /proc/zandor-out.nes: cannot create a file in its folder: ", 0), 0u)
		<< run.err;
	// The command line was sound and the write failed, so the status is 1 and not 2.
	EXPECT_EQ(run.status, 1);
	EXPECT_FALSE(std::filesystem::exists("/proc/zandor-out.nes"));
}

TEST_F(Patch, AMissingOrDirectoryRom)
{
	// The empty name gives the path of the folder itself, the directory case. PatchWith is not
	// used because no ROM file is wanted here.
	for (const std::string& rom : {folder.Path("none.nes"), folder.Path("")}) {
		const ZandorRun run = RunZandor({"patch", "nes", rom, "-o", out, "8000:01"});
		EXPECT_EQ(run.status, 2) << rom;
		EXPECT_FALSE(std::filesystem::exists(out));
	}
}

// OUT is only ever a regular file: a device, a FIFO, a socket or a folder in its place (or at the
// end of a symbolic link) is left as it was, with or without --force.
TEST_F(Patch, RefusesAnOutThatIsNotARegularFile)
{
	const Bytes rom = NesRom({2, 1});
	// Opening a FIFO for writing normally waits for a reader, and there is none, so the kind of
	// OUT has to be known before it is opened.
	ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0644), 0);
	std::filesystem::create_directory(folder.Path("folder"));
	const BoundSocket socket(folder.Path("socket"));
	// A device node of our own, the same as /dev/null, so that the system's is never at stake.
	const bool device = ::mknod(folder.Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
	// The message for the link must tell the kind of its target, as the last row below expects.
	std::filesystem::create_symlink(folder.Path("fifo"), folder.Path("link"));
	const struct {
		const char* name;
		const char* kind;
		std::filesystem::file_type type;
	} cases[] = {
		{"fifo", "a FIFO", std::filesystem::file_type::fifo},
		{"folder", "a directory", std::filesystem::file_type::directory},
		{"socket", "a socket", std::filesystem::file_type::socket},
		{"null", "a device", std::filesystem::file_type::character},
		{"link", "a FIFO", std::filesystem::file_type::fifo},
	};
	for (const auto& c : cases) {
		// Making a device node needs privileges that the tests may not have; without them only
		// this row is left out.
		if (std::string(c.name) == "null" && !device)
			continue;
		for (const bool force : {false, true}) {
			SCOPED_TRACE(std::string(c.name) + (force ? " --force" : ""));
			std::vector<std::string> arguments = {"nes", game, "-o", folder.Path(c.name)};
			if (force)
				arguments.push_back("--force");
			arguments.push_back("8000:01");
			const ZandorRun run = PatchWith(rom, arguments);
			EXPECT_EQ(run.err,
				"zandor: " + folder.Path(c.name) + ": is " + c.kind +
					", not a regular file; '-o -' writes to standard output" + kHelp);
			EXPECT_EQ(run.status, 2);
			// status follows a symbolic link, so for "link" this checks that the FIFO behind it is
			// still a FIFO.
			EXPECT_EQ(std::filesystem::status(folder.Path(c.name)).type(), c.type);
		}
	}
	// The names are expected in alphabetical order. "null" belongs between "link" and "socket",
	// which is index 4.
	Names expected = {"fifo", "folder", "game", "link", "socket"};
	if (device)
		expected.insert(expected.begin() + 4, "null");
	EXPECT_EQ(folder.Names(), expected);
}

TEST_F(Patch, DashWritesToStandardOutput)
{
	const Bytes rom = NesRom({2, 1});
	Bytes expected = rom;
	expected[16] = 0x01;
	// One record with offset 0x000010, length 1 and the byte 01.
	const Bytes ips = {'P', 'A', 'T', 'C', 'H', 0, 0, 16, 0, 1, 0x01, 'E', 'O', 'F'};
	for (const auto& [format, bytes] : {std::pair{"", expected}, std::pair{"--ips", ips}}) {
		std::vector<std::string> arguments = {"nes", game, "-o", "-", "8000:01"};
		if (*format)
			arguments.push_back(format);
		const ZandorRun run = PatchWith(rom, arguments);
		// Zero bytes are part of the output, so the string is built from a range and not from a C
		// string. Any message mixed into standard output would fail here too.
		EXPECT_EQ(run.out, std::string(bytes.begin(), bytes.end())) << format;
		EXPECT_EQ(run.status, 0) << format;
		EXPECT_FALSE(std::filesystem::exists("-"));
		std::filesystem::remove("-");  // what a command that took '-' for a name left behind
	}
	EXPECT_EQ(folder.Names(), Names({"game"}));
}

// The longest names a file system takes are names too: the temporary file must not lengthen them.
TEST_F(Patch, NamesOfUpTo255Bytes)
{
	const Bytes rom = NesRom({2, 1});
	// 255 bytes is the usual limit for a name on Linux. At 248 seven more bytes would still fit,
	// so a longer suffix added to OUT's name fails at both lengths.
	for (size_t length : {248, 255}) {
		const std::string name(length, 'n');
		const ZandorRun run = PatchWith(rom, {"nes", game, "-o", folder.Path(name), "8000:01"});
		EXPECT_EQ(run.err, "8000:01\t0x10\t" + rom::HexText(rom[16], 2) + "\t01\n") << length;
		EXPECT_EQ(run.status, 0) << length;
		EXPECT_EQ(ReadFile(folder.Path(name)).size(), rom.size()) << length;
		std::filesystem::remove(folder.Path(name));
	}
	EXPECT_EQ(folder.Names(), Names({"game"}));
}

// kill -9 at any moment of writing a 16 MiB copy leaves either the whole OUT or nothing.
TEST_F(Patch, KilledAtAnyMomentLeavesNoTemporaryFile)
{
	// This is the largest ROM that patch accepts, which makes the time spent writing, and so the
	// chance of a kill in the middle of it, as long as possible.
	WriteFile(game, GenesisRom(rom::kMaxRomSize));
	std::vector<std::string> words = {ZANDOR_EXECUTABLE, "patch", "genesis", game, "-o", out,
		"000300:4E71"};
	// The test spawns the program itself because RunZandor returns only after the end and gives no
	// process id to kill.
	std::vector<char*> argv;
	for (std::string& word : words)
		argv.push_back(word.data());
	argv.push_back(nullptr);
	posix_spawn_file_actions_t quiet;
	posix_spawn_file_actions_init(&quiet);
	posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
	const auto started = std::chrono::steady_clock::now();
	// Starts the command and kills it after the given time; a negative time lets it run to its
	// end.
	const auto runFor = [&](std::chrono::microseconds before) {
		pid_t pid = 0;
		EXPECT_EQ(::posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
		if (before.count() >= 0) {
			std::this_thread::sleep_for(before);
			::kill(pid, SIGKILL);
		}
		// The process has to be gone before the folder is listed, or it could still create or
		// rename a file during the check. Waiting also leaves no zombie behind.
		int status = 0;
		::waitpid(pid, &status, 0);
	};
	// The first run is not disturbed. It shows that the command works and measures how long a
	// whole run takes.
	runFor(std::chrono::microseconds(-1));
	const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
		std::chrono::steady_clock::now() - started);
	EXPECT_EQ(folder.Names(), Names({"game", "out"}));
	for (int run = 0; run < 40; ++run) {
		std::filesystem::remove(out);
		// The kills are spread evenly over the measured time: if a whole run takes 80 ms, they
		// come at 0, 2, 4 and so on up to 78 ms.
		runFor(whole * run / 40);
		const Names names = folder.Names();
		// Both results are right, as a kill may come before or after OUT appears. Any other name
		// is a temporary file left behind.
		EXPECT_TRUE(names == Names({"game"}) || names == Names({"game", "out"}))
			<< "run " << run << ": " << testing::PrintToString(names);
		// When OUT exists it must have its full size, since the patch changes a word and not the
		// length.
		if (names.size() == 2) {
			EXPECT_EQ(std::filesystem::file_size(out), rom::kMaxRomSize);
		}
	}
	posix_spawn_file_actions_destroy(&quiet);
}

// Items that would each expand to millions of writes are refused one by one under a memory limit
// far below what gathering them would take, never ended by the allocator.
TEST_F(Patch, ItemsOfManyPartsUnderAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address space limit";
#endif
	WriteFile(game, NesRom({255, 1, false, false, 4}));
	std::string lines;
	// 8192 parts cover every address from 8000 to 9FFF. Over the 510 banks of this ROM one line
	// stands for 8192 * 510 = 4177920 writes, and there are ten such lines.
	for (int line = 0; line < 10; ++line)
		lines += ManyParts(8192) + "\n";
	// The limit is 256 MiB of address space. prlimit sets it and then runs zandor, which reads the
	// items from standard input.
	const ZandorRun run = RunZandorThrough({"/usr/bin/prlimit", "--as=268435456"},
		{"patch", "nes", game, "-o", out, "--all"}, lines);
	const std::vector<std::string> messages = LinesOf(run.err);
	// One message for each of the ten items and a last one for OUT: the command goes on after a
	// refused item. The failure text is cut to 500 characters because a message can quote its
	// item, here 65535 characters long.
	ASSERT_EQ(messages.size(), 11u) << run.err.substr(0, 500);
	for (int line = 0; line < 10; ++line)
		EXPECT_TRUE(messages[line].ends_with(
			"part 129 '8080:EA': writes more than 65536 bytes, the most one item may write"))
			<< line;
	// One line tells that OUT was not written, however many items were refused.
	EXPECT_EQ(messages[10], "zandor: " + out + ": not written");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(folder.Names(), Names({"game"}));
}

// Memory that cannot be had ends the command with a message, not an uncaught exception.
TEST_F(Patch, OutOfMemoryIsAMessage)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address space limit";
#endif
	WriteFile(game, GenesisRom(rom::kMaxRomSize));
	// 48 MiB of address space has to hold the program, its libraries and the work on a ROM of 16
	// MiB, which is more than fits.
	const ZandorRun run = RunZandorThrough({"/usr/bin/prlimit", "--as=50331648"},
		{"patch", "genesis", game, "-o", out, "000300:4E71"});
	// The whole of standard error is compared, so text from the runtime about an uncaught
	// exception would fail the test.
	EXPECT_EQ(run.err, "zandor: out of memory\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(folder.Names(), Names({"game"}));
}

// patch reads a zipped ROM as where does, and writes the plain patched copy or a BPS patch of it.
TEST_F(Patch, AZippedRomToACopyOrABpsPatch)
{
	const Bytes rom = SnesRom(256 * kKiB, SnesMapping::LoRom, true);
	const std::string zip = folder.Path("game.zip");
	WriteZip(zip, {{"game.sfc", rom}});
	Bytes expected = rom;
	// The expected copy is built from the ROM inside the zip file; the copy written is not zipped.
	expected[512] = 0xAD;
	ExpectSnesChecksum(expected);

	const ZandorRun copy = RunZandor({"patch", "snes", zip, "-o", out, "808000:AD"});
	EXPECT_EQ(copy.status, 0) << copy.err;
	EXPECT_EQ(ReadFile(out), expected);

	const ZandorRun bps = RunZandor({"patch", "snes", zip, "-o", "-", "--bps", "808000:AD"});
	EXPECT_EQ(bps.status, 0) << bps.err;
	// The patch is applied to the unzipped ROM, so it must have been made against those bytes and
	// not against the zip file: the source checksum would refuse it otherwise.
	EXPECT_EQ(ApplyBps(Bytes(bps.out.begin(), bps.out.end()), rom), expected);

	// The two patch formats exclude each other. OUT has a new name here, so the list below shows
	// that the refused command created nothing.
	const ZandorRun both =
		RunZandor({"patch", "snes", zip, "-o", out + "2", "--ips", "--bps", "808000:AD"});
	EXPECT_EQ(both.status, 2);
	EXPECT_EQ(folder.Names(), Names({"game.zip", "out"}));
}

}  // namespace
