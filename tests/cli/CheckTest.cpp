// SPDX-License-Identifier: MIT
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ZandorRun.h"

namespace {

// The console comes from the folder's name, so runs on this file need no --console. Renaming the
// file or its folder would change the expected findings.
const std::string kNesFile =
	TestData("cht/Nintendo - Nintendo Entertainment System/Key Quest (Game Genie).cht");
// Gives four notes but no error or warning, so a run on it alone ends with status 0.
const std::string kSnesFile =
	TestData("cht/Nintendo - Super Nintendo Entertainment System/Sample Quest.cht");
// Gives 5 errors, 1 warning and 2 notes, figures that the totals of several tests build on.
const std::string kGameGearFile = TestData("cht/Sega - Game Gear/Faulty Racer.cht");
const std::string kUnknownSystem = TestData("cht/Sony - PlayStation");

std::string Contents(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

TEST(Check, ReportsEachFindingWithItsSeverityAsCompilersDo)
{
	const std::string before = Contents(kGameGearFile);
	const ZandorRun run = RunZandor({"check", kNesFile, kGameGearFile});
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.err, "");
	const std::string& n = kNesFile;
	const std::string& g = kGameGearFile;
	// A code with a warning still counts as a Game Genie code, as cheat1 does in the first file's
	// 3. A code with an error counts in no group: the second file's 7 entries give 1 code and 2 of
	// other devices, and the rest are three faulty codes and one entry without a code.
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			n +
				":8: warning: cheat1 'Short code, long letter': 'TIUPGZ': its third letter 'U' "
				"marks a code of 8 letters, but it has 6 (a code of 6 has A P Z L G I T Y there); "
				"a letter may be missing or mistyped",
			// The file's name says Game Genie: a RAM write in it is a warning.
			n +
				":12: warning: cheat2 'Lives in RAM': '0075:09': 0075 is RAM (a raw write, as a "
				"Pro Action Replay makes); a Game Genie code only patches ROM at 8000-FFFF",
			n + ":17: error: cheat3_code is given again; the first is on line 16",
			n +
				":21: note: cheat5 'Pick a level': '0760:XX': a template: fill in its "
				"placeholders for a code",
			n +
				":24: note: cheat6 'Address cheat': a RetroArch address cheat (the value 9 at the "
				"address 1909 of the core's memory)",
			n + ":1: error: cheats = 7, but the file holds 6 entries",
			n + ":1: error: cheat4 is missing; cheats = 7 counts cheat0 to cheat6",
			n +
				": 6 entries, 3 Game Genie codes, 0 raw patches, 1 template, 1 other device's "
				"code, 1 address cheat; 3 errors, 2 warnings",
			g +
				":4: error: cheat0 'Infinite energy': '00A+17B+C49': '+' stands between the "
				"groups of one Game Gear code; did you mean '00A-17B-C49'?",
			g +
				":8: error: cheat1 'Max money': 'FAO-999-4C1': 'O' (position 3) is not a Game "
				"Gear code letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D E F; did you mean "
				"'FA0-999-4C1'?",
			g +
				":12: error: cheat2 'Walk through walls': '3E2-A8G': 'G' (position 6) is not a "
				"Game Gear code letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D E F",
			g + ":16: note: cheat3 'Upper bank': 'C012:3A': a raw write (C012:3A, RAM), left alone",
			g + ":19: warning: cheat4 'No code yet': no code and no address",
			g +
				":23: note: cheat5 'Action Replay': '00C1-2345': an Action Replay code (C123:45, "
				"RAM), left alone",
			g + ":1: error: cheats = 8, but the file holds 7 entries",
			g + ":1: error: cheat7 is missing; cheats = 8 counts cheat0 to cheat7",
			g +
				": 7 entries, 1 Game Genie code, 0 raw patches, 0 templates, 2 other devices' "
				"codes, 0 address cheats; 5 errors, 1 warning",
			"checked 2 files, 13 entries: 8 errors, 3 warnings, 4 notes",
		}));
	// Checking must leave the file as it was, even where it suggests a corrected code.
	EXPECT_EQ(Contents(kGameGearFile), before);
}

// Notes alone leave the status at 0. The two entries without a note are the Game Genie codes, and
// 2 codes, 2 templates and 2 codes of other devices account for all 6 entries.
TEST(Check, OtherDevicesTemplatesAndRamWritesAreNotesAndNoError)
{
	const ZandorRun run = RunZandor({"check", kSnesFile});
	EXPECT_EQ(run.status, 0);
	const std::string& s = kSnesFile;
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			s +
				":12: note: cheat2 'Infinite time (raw)': '7E0DBE:09': a raw write (7E0DBE:09, "
				"work RAM), left alone",
			s +
				":16: note: cheat3 'Level select (fill in the level)': '##C4-A4AC': a template: "
				"fill in its placeholders for a code",
			s +
				":20: note: cheat4 'Moon jump (Pro Action Replay)': '7E00A2FF': a Pro Action "
				"Replay code (7E00A2:FF, work RAM), left alone",
			s +
				":24: note: cheat5 'Pick a power-up': '?XBA-5D0C': a template: fill in its "
				"placeholders for a code",
			s +
				": 6 entries, 2 Game Genie codes, 0 raw patches, 2 templates, 2 other devices' "
				"codes, 0 address cheats; 0 errors, 0 warnings",
			"checked 1 file, 6 entries: 0 errors, 0 warnings, 4 notes",
		}));
}

// The unknown folder adds a note, not a usage error, so standard error stays empty. The 9 notes
// are 2 + 2 + 4 from the three files and 1 for the folder.
TEST(Check, AWalkSkipsFoldersOfUnknownSystemsWithANote)
{
	const ZandorRun run = RunZandor({"check", "--quiet", TestData("cht")});
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.err, "");
	const std::vector<std::string> lines = LinesOf(run.out);
	// 8 errors, 3 warnings and the total: --quiet drops the notes and each file's summary.
	ASSERT_EQ(lines.size(), 12u);
	EXPECT_EQ(lines.back(),
		"checked 3 files, 19 entries: 8 errors, 3 warnings, 9 notes; 1 folder of unknown systems "
		"skipped");
	// The '..' leads back to cht, so this walks the whole tree again, now without --quiet, and the
	// folder's note is printed among the files' findings.
	const ZandorRun unknownOnly = RunZandor({"check", TestData("cht/Sony - PlayStation/..")});
	EXPECT_NE(unknownOnly.out.find(": note: no console is known for this system; its 1 file is "
								   "not checked\n"),
		std::string::npos);
	// Named directly, the folder is treated as in a walk: a note and status 0, even though no file
	// was checked.
	const ZandorRun alone = RunZandor({"check", kUnknownSystem});
	EXPECT_EQ(alone.status, 0);
	EXPECT_EQ(alone.out,
		kUnknownSystem +
			": note: no console is known for this system; its 1 file is not checked\n"
			"checked 0 files, 0 entries: 0 errors, 0 warnings, 1 note; 1 folder of unknown "
			"systems skipped\n");
}

// The SNES file has only notes, so no line may name it, yet it still counts in the total: 6 + 7
// entries, 4 + 2 notes.
TEST(Check, QuietGivesErrorsAndWarningsThenTheTotal)
{
	const ZandorRun run = RunZandor({"check", "-q", kSnesFile, kGameGearFile});
	EXPECT_EQ(run.status, 1);
	const std::vector<std::string> lines = LinesOf(run.out);
	ASSERT_EQ(lines.size(), 7u);
	// Here rfind from position 0 tests for a prefix. The last line is left out because it is the
	// total and names no file.
	for (size_t i = 0; i + 1 < lines.size(); i++)
		EXPECT_EQ(lines[i].rfind(kGameGearFile + ":", 0), 0u) << lines[i];
	EXPECT_EQ(lines.back(), "checked 2 files, 13 entries: 5 errors, 1 warning, 6 notes");
}

// A '%' in the message is written as %25, since GitHub decodes such escapes in workflow commands;
// the comma can stay in the message part. Standard input has no folder to name its system, so
// --console gives it.
TEST(Check, GitHubFormatGivesWorkflowAnnotations)
{
	const ZandorRun run = RunZandor({"check", "--format", "github", "--console", "gg", "-"},
		"cheats = 1\ncheat0_desc = \"100% energy, now\"\ncheat0_code = \"FAO-999-4C1\"\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			"::error file=(standard input),line=3::cheat0 '100%25 energy, now': 'FAO-999-4C1': "
			"'O' (position 3) is not a Game Gear code letter; they are 0 1 2 3 4 5 6 7 8 9 A B C "
			"D E F; did you mean 'FA0-999-4C1'?",
			"checked 1 file, 1 entry: 1 error, 0 warnings, 0 notes",
		}));
}

// The quotes in the input have backslashes before them, and the description keeps both characters,
// so JSON escapes the backslash and the quote in turn. Position 7 of DD62-6DQD counts letters
// only, without the hyphen.
TEST(Check, JsonGivesOneObjectAFindingThenTheTotal)
{
	const ZandorRun run = RunZandor({"check", "--format", "json", "--console", "snes", "-"},
		"cheats = 2\ncheat0_desc = \"A \\\"quoted\\\" \x1b name\"\ncheat0_code = \"7E0DBE09\"\n"
		"cheat1_desc = \"Typo\"\ncheat1_code = \"DD62-6DQD\"\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			"{\"file\":\"(standard input)\",\"line\":3,\"severity\":\"note\",\"entry\":"
			"\"cheat0\",\"description\":\"A \\\\\\\"quoted\\\\\\\" \\u001b name\",\"code\":"
			"\"7E0DBE09\",\"message\":\"a Pro Action Replay code (7E0DBE:09, work RAM), left "
			"alone\"}",
			"{\"file\":\"(standard input)\",\"line\":5,\"severity\":\"error\",\"entry\":"
			"\"cheat1\",\"description\":\"Typo\",\"code\":\"DD62-6DQD\",\"message\":\"'Q' "
			"(position 7) is not a SNES code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E\"}",
			"{\"files\":1,\"entries\":2,\"errors\":1,\"warnings\":0,\"notes\":1,"
			"\"skipped_folders\":0}",
		}));
}

// Findings in a plain list name the line and the code but no entry. The 2 notes show only in the
// total because of --quiet.
TEST(Check, ChecksPlainListsAsConvertReadsThem)
{
	const std::string list = TestData("lists/nes-codes.txt");
	const ZandorRun run = RunZandor({"check", "--console", "nes", "--quiet", list});
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{
			list +
				":7: error: 'SXIOPB': 'B' (position 6) is not a NES code letter; they are "
				"A P Z L G I T Y E O X U K S V N",
			list + ":8: error: 'SXIOP': a NES code has 6 or 8 letters, not 5",
			"checked 1 file, 7 entries: 2 errors, 0 warnings, 2 notes",
		}));
	// Keys without the '_' that old writers made are read too.
	const ZandorRun old = RunZandor({"check", "--console", "nes", "-"},
		"cheats = 2\ncheat0desc = \"Lives\"\ncheat0code = \"SXIOPO\"\ncheat1_code = \"SXIOPB\"\n");
	// Without a description cheat1 is shown with empty quotes. Its faulty code is in no group, so
	// 2 entries give 1 Game Genie code.
	EXPECT_EQ(LinesOf(old.out),
		(std::vector<std::string>{
			"(standard input):4: error: cheat1 '': 'SXIOPB': 'B' (position 6) is not a NES code "
			"letter; they are A P Z L G I T Y E O X U K S V N",
			"(standard input): 2 entries, 1 Game Genie code, 0 raw patches, 0 templates, 0 other "
			"devices' codes, 0 address cheats; 1 error, 0 warnings",
			"checked 1 file, 2 entries: 1 error, 0 warnings, 0 notes",
		}));
	// Standard input is a list when its first line is no "key = value" line.
	const ZandorRun input =
		RunZandor({"check", "--console", "nes", "-"}, "# list\nSXIOPO  Lives\n");
	EXPECT_EQ(input.status, 0);
	EXPECT_EQ(LinesOf(input.out).back(), "checked 1 file, 1 entry: 0 errors, 0 warnings, 0 notes");
}

// Printed raw, the description would set a terminal's title and the code would clear its screen.
// The control bytes must come out as visible text instead, with no ESC byte left.
TEST(Check, TextFromFilesComesOutEscaped)
{
	const ZandorRun run = RunZandor({"check", "--console", "nes", "-"},
		"cheats = 1\ncheat0_desc = \"\x1b]2;pwned\x07\"\ncheat0_code = \"SXIOPB\x1b[2J\"\n");
	EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
	EXPECT_NE(run.out.find("cheat0 '\\x1b]2;pwned\\x07': 'SXIOPB\\x1b[2J': "), std::string::npos);
}

// One call that must end in status 2. The message is the whole of standard error, line end
// included.
struct UsageCase {
	std::vector<std::string> arguments;  // after "check"
	std::string message;
};

// Status 2 marks a wrong call, apart from the 1 for errors found in files. In the first case the
// SNES file alone would give 0, and the file without a console raises it to 2.
TEST(Check, UsageErrorsAreStatusTwoAndTheOtherFilesAreStillChecked)
{
	const std::string orphan = TestData("lists/no-folder.cht");
	const UsageCase cases[] = {
		{{orphan, kSnesFile},
			"zandor: '" + orphan +
				"': no console: give --console, or keep the file in a folder named for its "
				"system; see 'zandor check --help'\n"},
		{{"--console", "nes", "/nonexistent.cht"},
			"zandor: '/nonexistent.cht' does not exist; see 'zandor check --help'\n"},
		{{"/nonexistent"}, "zandor: '/nonexistent' does not exist; see 'zandor check --help'\n"},
		{{"-"}, "zandor: '-' (standard input) needs --console; see 'zandor check --help'\n"},
		{{"--console", "psx", orphan},
			"zandor: unknown console 'psx' (it is one of nes, snes, genesis, gb, gg); see "
			"'zandor check --help'\n"},
		{{"--format", "xml", orphan},
			"zandor: --format: xml not in {text,github,json}; see 'zandor check --help'\n"},
	};
	for (const UsageCase& c : cases) {
		std::vector<std::string> arguments = {"check"};
		arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
		SCOPED_TRACE(c.message);
		const ZandorRun run = RunZandor(arguments);
		EXPECT_EQ(run.status, 2);
		EXPECT_EQ(run.err, c.message);
	}
	// The loop looks at status and message only; this run shows that the SNES file was checked all
	// the same and the orphan was not counted.
	const ZandorRun checked = RunZandor({"check", orphan, kSnesFile});
	EXPECT_EQ(LinesOf(checked.out).back(),
		"checked 1 file, 6 entries: 0 errors, 0 warnings, 4 notes");
	const ZandorRun given = RunZandor({"check", "--console", "nes", orphan});
	EXPECT_EQ(given.status, 0);
}

TEST(Check, ExtensionsInAnyCase)
{
	const std::string folder = testing::TempDir() + "zandor-check-case/Sega - Game Gear";
	std::filesystem::create_directories(folder);
	// The unnamed stream is destroyed at the end of this statement, which closes the file, so its
	// text is written out before the run reads it.
	std::ofstream(folder + "/Upper.CHT") << "cheats = 1\ncheat0_code = \"3E2-A8B\"\n";
	// The run starts above the system's folder, so the walk itself has to pick up the .CHT file.
	const ZandorRun run = RunZandor({"check", std::filesystem::path(folder).parent_path()});
	std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
	EXPECT_EQ(run.status, 0);
	EXPECT_EQ(LinesOf(run.out).back(), "checked 1 file, 1 entry: 0 errors, 0 warnings, 0 notes");
}

// A sub-folder the walk cannot read is a usage error that names it; the files beside it are still
// checked.
TEST(Check, AnUnreadableSubFolderIsAUsageError)
{
	std::string root = (std::filesystem::temp_directory_path() / "zandor-check-XXXXXX").string();
	// The XXXXXX is overwritten in place, so root holds the real path from here on.
	ASSERT_NE(::mkdtemp(root.data()), nullptr);
	// A folder from mkdtemp is open to its owner only; 0755 lets a process running as another user
	// walk it.
	std::filesystem::permissions(root, std::filesystem::perms(0755));
	const std::string system = root + "/Nintendo - Nintendo Entertainment System";
	const std::string locked = system + "/locked";
	std::filesystem::create_directories(locked);
	// The file that has no console in its own folder gets one here from the system folder's name.
	std::filesystem::copy_file(TestData("lists/no-folder.cht"), system + "/game.cht");
	std::filesystem::copy_file(TestData("lists/no-folder.cht"), locked + "/hidden.cht");
	// Locked only once hidden.cht is in place. Root would pass these permissions, hence the
	// unprivileged run.
	std::filesystem::permissions(locked, std::filesystem::perms::none);
	const ZandorRun run = RunZandorUnprivileged({"check", root});
	// Unlocked first, because remove_all has to list the folder to empty it and would throw if it
	// could not.
	std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
	std::filesystem::remove_all(root);
	EXPECT_EQ(run.err,
		"zandor: cannot read '" + locked + "': Permission denied; see 'zandor check --help'\n");
	const std::vector<std::string> lines = LinesOf(run.out);
	ASSERT_EQ(lines.size(), 2u) << run.out;
	EXPECT_EQ(lines[0].rfind(system + "/game.cht: 1 entry, 1 Game Genie code", 0), 0u) << lines[0];
	EXPECT_EQ(lines[1].rfind("checked 1 file, 1 entry: 0 errors", 0), 0u) << lines[1];
	// The one file checked has no errors, so the 2 comes from the unreadable folder alone.
	EXPECT_EQ(run.status, 2);
}

}  // namespace
