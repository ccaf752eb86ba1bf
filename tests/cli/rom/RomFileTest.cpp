// SPDX-License-Identifier: MIT
// Reading a ROM file: the whole file, or a one-line reason and no bytes for what is no ROM file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "RomFile.h"
#include "SyntheticRoms.h"

using namespace synthetic;

namespace {

TEST(RomFile, ReadsTheWholeFile)
{
	ScratchFolder folder;
	// 3079 bytes, so the end falls inside a page and a reader working in whole blocks would give
	// the wrong size.
	const Bytes rom = RandomBytes(3 * kKiB + 7);
	WriteFile(folder.Path("game.bin"), rom);
	const rom::RomRead read = rom::ReadRom(folder.Path("game.bin"));
	EXPECT_EQ(read.error, "");
	EXPECT_EQ(Bytes(read.image.Bytes().begin(), read.image.Bytes().end()), rom);
}

TEST(RomFile, ReadsTheLargestFileAllowed)
{
	ScratchFolder folder;
	// resize_file needs an existing file. Growing an empty one gives zero bytes up to the limit
	// without writing 16 MiB of data.
	WriteFile(folder.Path("big.bin"), {});
	std::filesystem::resize_file(folder.Path("big.bin"), rom::kMaxRomSize);
	const rom::RomRead read = rom::ReadRom(folder.Path("big.bin"));
	EXPECT_EQ(read.error, "");
	EXPECT_EQ(read.image.Bytes().size(), rom::kMaxRomSize);
}

struct BadFileCase {
	const char* name;
	// Runs inside the test, since the scratch folder does not exist yet when the table is built.
	std::function<std::string(const ScratchFolder&)> make;  // returns the path to read
	const char* error;
};

const BadFileCase kBadFiles[] = {
	{"Missing", [](const ScratchFolder& f) { return f.Path("none.nes"); },
		"cannot open: No such file or directory"},
	{"Directory", [](const ScratchFolder& f) { return f.Path(""); },
		"is a directory, not a ROM file"},
	{"Empty",
		[](const ScratchFolder& f) {
			WriteFile(f.Path("e.nes"), {});
			return f.Path("e.nes");
		},
		"is empty"},
	{"Fifo",
		[](const ScratchFolder& f) {
			::mkfifo(f.Path("p").c_str(), 0600);
			// Opening a FIFO for reading normally waits for a writer, and there is none here, so a
			// plain blocking open would hang the test instead of failing it.
			return f.Path("p");
		},
		"is not a regular file"},
	{"Device", [](const ScratchFolder&) { return std::string("/dev/zero"); },
		"is not a regular file"},
	{"OneByteTooLarge",
		[](const ScratchFolder& f) {
			WriteFile(f.Path("big.bin"), {});
			// One byte past the limit: 16777216 + 1 is the count in the expected message.
			std::filesystem::resize_file(f.Path("big.bin"), rom::kMaxRomSize + 1);
			return f.Path("big.bin");
		},
		"is larger than 16 MiB (16777217 bytes)"},
};

class RomFileRefuses : public testing::TestWithParam<BadFileCase> {};

TEST_P(RomFileRefuses, WithItsReason)
{
	// Must outlive the read, because the path that make returns usually lies inside it.
	ScratchFolder folder;
	const rom::RomRead read = rom::ReadRom(GetParam().make(folder));
	EXPECT_EQ(read.error, GetParam().error);
	EXPECT_TRUE(read.image.Bytes().empty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, RomFileRefuses, testing::ValuesIn(kBadFiles),
	[](const auto& info) { return std::string(info.param.name); });

// A mapped file cut short under the process: reading past its new end ends the process with a
// message, not with a crash.
TEST(RomFile, AFileThatShrinksEndsTheProcessWithAMessage)
{
	ScratchFolder folder;
	WriteFile(folder.Path("game.bin"), RandomBytes(64 * kKiB));
	// Runs in the child process that EXPECT_EXIT starts, so the exit does not end the test
	// program.
	const auto readAfterShrinking = [&] {
		const rom::RomRead read = rom::ReadRom(folder.Path("game.bin"));
		std::filesystem::resize_file(folder.Path("game.bin"), 0);
		// With the file cut to nothing, the page at 60 KiB has no file behind it and touching it
		// raises SIGBUS. The volatile variable keeps the compiler from dropping a read whose value
		// is not needed.
		const volatile uint8_t byte = read.image.Bytes()[60 * kKiB];
		// Reached only if the read succeeds. It exits with 0, which fails the check for code 2.
		std::exit(byte & 0);
	};
	// The pattern's .* stands for the scratch folder, whose path is not fixed.
	EXPECT_EXIT(readAfterShrinking(), testing::ExitedWithCode(2),
		"zandor: .*/game.bin: changed while it was being read");
}

TEST(RomFile, RefusesAnUnreadableFile)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "root reads every file";
	ScratchFolder folder;
	WriteFile(folder.Path("locked.nes"), RandomBytes(16));
	::chmod(folder.Path("locked.nes").c_str(), 0);
	EXPECT_EQ(rom::ReadRom(folder.Path("locked.nes")).error, "cannot open: Permission denied");
}

}  // namespace
