#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ZandorRun.h"

namespace {

const std::string kSnesFile =
	TestData("cht/Nintendo - Super Nintendo Entertainment System/Sample Quest.cht");
const std::string kGameGearFile = TestData("cht/Sega - Game Gear/Faulty Racer.cht");

std::string Contents(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

TEST(Check, CountsAGoodFileWhoseConsoleIsItsFolders)
{
	ZandorRun run = RunZandor({"check", kSnesFile});
	EXPECT_EQ(run.status, 0);
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(run.out,
		kSnesFile +
			": 6 entries, 2 Game Genie codes, 0 raw patches, 2 templates, "
			"2 other devices' codes left alone, 0 errors\n");
}

TEST(Check, ReportsEveryFaultWithItsLineAndNeverChangesTheFile)
{
	std::string before = Contents(kGameGearFile);
	ZandorRun run = RunZandor({"check", kGameGearFile});
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.err, "");
	const std::string& f = kGameGearFile;
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			f +
				":4: cheat0 'Infinite energy': '00A+17B+C49': '+' stands between the groups of one "
				"Game Gear code; did you mean '00A-17B-C49'?",
			f +
				":8: cheat1 'Max money': 'FAO-999-4C1': 'O' (position 3) is not a Game Gear code "
				"letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D E F; did you mean 'FA0-999-4C1'?",
			f +
				":12: cheat2 'Walk through walls': '3E2-A8G': 'G' (position 6) is not a Game Gear "
				"code "
				"letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D E F",
			f +
				":16: cheat3 'Upper bank': 'C012:3A': address C012 is above BFFF; Game Gear "
				"addresses "
				"are 0000-BFFF",
			f + ":19: cheat4 'No code yet': no code",
			f + ":1: cheats = 8, but the file holds 7 entries",
			f +
				": 7 entries, 1 Game Genie code, 0 raw patches, 0 templates, 1 other device's code "
				"left alone, 6 errors",
		}));
	EXPECT_EQ(Contents(kGameGearFile), before);
}

TEST(Check, WalksDirectoriesInNameOrder)
{
	ZandorRun run = RunZandor({"check", TestData("cht")});
	EXPECT_EQ(run.status, 1);
	std::vector<std::string> lines = LinesOf(run.out);
	ASSERT_EQ(lines.size(), 8u);
	EXPECT_EQ(lines[0].rfind(kSnesFile + ": 6 entries", 0), 0u);
	EXPECT_EQ(lines[7].rfind(kGameGearFile + ": 7 entries", 0), 0u);
}

TEST(Check, ChecksPlainListsAsConvertReadsThem)
{
	std::string list = TestData("lists/nes-codes.txt");
	ZandorRun run = RunZandor({"check", "--console", "nes", list});
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			list +
				":7: 'SXIOPB': 'B' (position 6) is not a NES code letter; they are "
				"A P Z L G I T Y E O X U K S V N",
			list +
				": 6 entries, 2 Game Genie codes, 1 raw patch, 2 templates, 0 other devices' codes "
				"left alone, 1 error",
		}));
}

TEST(Check, AFileWithoutAConsoleIsAUsageErrorAndTheOthersAreStillChecked)
{
	std::string orphan = TestData("lists/no-folder.cht");
	ZandorRun run = RunZandor({"check", orphan, kSnesFile});
	EXPECT_EQ(run.status, 2);
	EXPECT_EQ(run.err,
		"zandor: '" + orphan +
			"': no console: give --console, or keep the file in "
			"a folder named for its system; see 'zandor check --help'\n");
	EXPECT_EQ(LinesOf(run.out).size(), 1u);
	ZandorRun given = RunZandor({"check", "--console", "nes", orphan});
	EXPECT_EQ(given.status, 0);
	EXPECT_EQ(given.out,
		orphan +
			": 1 entry, 1 Game Genie code, 0 raw patches, 0 templates, "
			"0 other devices' codes left alone, 0 errors\n");
	ZandorRun missing = RunZandor({"check", "--console", "nes", "/nonexistent.cht"});
	EXPECT_EQ(missing.status, 2);
	EXPECT_EQ(missing.err,
		"zandor: cannot read '/nonexistent.cht': No such file or directory; "
		"see 'zandor check --help'\n");
	ZandorRun unknown = RunZandor({"check", "--console", "psx", orphan});
	EXPECT_EQ(unknown.status, 2);
}

}  // namespace
