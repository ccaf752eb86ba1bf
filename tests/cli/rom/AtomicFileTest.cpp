// SPDX-License-Identifier: MIT
// A file written atomically appears whole or not at all, never replaces a file unless told, and
// leaves no temporary file behind when it fails.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::Overwrite;

namespace {

using Names = std::vector<std::string>;

// Calls the file writer and the same-file check directly, without running zandor, on files in a
// scratch folder. The write tests compare the returned message, which is empty on success, and
// then list the folder's names, where a temporary file left behind would show. The last test
// covers the check of whether two paths lead to one file.
TEST(AtomicFile, WritesANewFileWithTheUsualMode)
{
	ScratchFolder folder;
	const Bytes bytes = RandomBytes(70000);
	// The mode of a new file depends on the umask, so it is fixed for the call: 0666 without 022
	// is 0644. The umask belongs to the whole process and is put back at once.
	const mode_t mask = ::umask(022);
	EXPECT_EQ(rom::WriteFileAtomically(folder.Path("out.nes"), bytes, Overwrite::Refuse), "");
	::umask(mask);
	EXPECT_EQ(ReadFile(folder.Path("out.nes")), bytes);
	EXPECT_EQ(folder.Names(), Names({"out.nes"}));
	EXPECT_EQ(std::filesystem::status(folder.Path("out.nes")).permissions(),
		std::filesystem::perms(0644));
}

TEST(AtomicFile, RefusesAnExistingFileUnlessToldToReplaceIt)
{
	ScratchFolder folder;
	// The sizes 10 and 20 differ, so the comparisons tell the old content from the new.
	const Bytes old = RandomBytes(10, 1), replacement = RandomBytes(20, 2);
	WriteFile(folder.Path("out.nes"), old);
	EXPECT_EQ(rom::WriteFileAtomically(folder.Path("out.nes"), replacement, Overwrite::Refuse),
		"exists already; --force replaces it");
	EXPECT_EQ(ReadFile(folder.Path("out.nes")), old);
	EXPECT_EQ(folder.Names(), Names({"out.nes"}));
	EXPECT_EQ(rom::WriteFileAtomically(folder.Path("out.nes"), replacement, Overwrite::Replace),
		"");
	EXPECT_EQ(ReadFile(folder.Path("out.nes")), replacement);
	EXPECT_EQ(folder.Names(), Names({"out.nes"}));
}

TEST(AtomicFile, AFolderThatTakesNoFile)
{
	// rfind with position 0 can only match at the start, so 0 means that the message begins with
	// this text. The system's reason after it is left open.
	EXPECT_EQ(rom::WriteFileAtomically("/proc/zandor-out.nes", RandomBytes(10), Overwrite::Refuse)
				  .rfind("cannot create a file in its folder: ", 0),
		0u);
	ScratchFolder folder;
	EXPECT_EQ(
		rom::WriteFileAtomically(folder.Path("none/out.nes"), RandomBytes(10), Overwrite::Refuse),
		"cannot create a file in its folder: No such file or directory");
	EXPECT_EQ(folder.Names(), Names());
}

TEST(AtomicFile, ADirectoryInTheWay)
{
	ScratchFolder folder;
	std::filesystem::create_directory(folder.Path("out.nes"));
	// Even Replace does not remove a directory.
	EXPECT_EQ(rom::WriteFileAtomically(folder.Path("out.nes"), RandomBytes(10), Overwrite::Replace),
		"is a directory, not a regular file; '-o -' writes to standard output");
	EXPECT_EQ(folder.Names(), Names({"out.nes"}));
}

// A file size limit makes write() fail part way, as a full disk does.
TEST(AtomicFile, AFailedWriteLeavesNothing)
{
	ScratchFolder folder;
	const std::string out = folder.Path("out.nes");
	// EXPECT_EXIT runs this in a child process, so neither the limit nor the ignored signal
	// reaches the other tests.
	const auto writeUnderALimit = [&] {
		// By default this signal kills the process at the limit. Ignored, it lets write() return
		// the error that the message reports.
		std::signal(SIGXFSZ, SIG_IGN);
		// 4096 is below the 65536 bytes to write, so the write fails after a part of the file can
		// exist.
		const rlimit limit{4096, 4096};
		::setrlimit(RLIMIT_FSIZE, &limit);
		const std::string error =
			rom::WriteFileAtomically(out, RandomBytes(65536), Overwrite::Refuse);
		// Only the exit code crosses back to the parent, so it carries the result of the
		// comparison. std::exit destroys no local objects, so the child leaves the folder for the
		// parent to list.
		std::exit(error == "cannot write: File too large" ? 0 : 1);
	};
	EXPECT_EXIT(writeUnderALimit(), testing::ExitedWithCode(0), "");
	EXPECT_EQ(folder.Names(), Names());
}

TEST(AtomicFile, SameFileByPathHardLinkOrSymbolicLink)
{
	ScratchFolder folder;
	WriteFile(folder.Path("game.nes"), RandomBytes(10));
	WriteFile(folder.Path("other.nes"), RandomBytes(10));
	std::filesystem::create_hard_link(folder.Path("game.nes"), folder.Path("hard.nes"));
	std::filesystem::create_symlink(folder.Path("game.nes"), folder.Path("soft.nes"));
	EXPECT_TRUE(rom::IsSameFile(folder.Path("game.nes"), folder.Path("game.nes")));
	// For a folder /tmp/x this spells /tmp/x/./../x/game.nes, a different text for the same file.
	EXPECT_TRUE(rom::IsSameFile(folder.Path("game.nes"),
		folder.Path("./../") +
			std::filesystem::path(folder.Path("")).parent_path().filename().string() +
			"/game.nes"));
	EXPECT_TRUE(rom::IsSameFile(folder.Path("game.nes"), folder.Path("hard.nes")));
	EXPECT_TRUE(rom::IsSameFile(folder.Path("game.nes"), folder.Path("soft.nes")));
	EXPECT_FALSE(rom::IsSameFile(folder.Path("game.nes"), folder.Path("other.nes")));
	// A path where nothing exists yet is not the same file, and not an error.
	EXPECT_FALSE(rom::IsSameFile(folder.Path("game.nes"), folder.Path("new.nes")));
}

}  // namespace
