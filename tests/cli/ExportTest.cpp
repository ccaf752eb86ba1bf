// SPDX-License-Identifier: MIT
// zandor export as users run it: formats recognised by content, what a target cannot hold told
// with its file and line, malformed input as one line and status 2, OUT written as patch writes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ZandorRun.h"
#include "rom/SyntheticRoms.h"

namespace {

const std::string kRetroArch = "cheats = 2\n"
							   "\n"
							   "cheat0_desc = \"Vies infinies \xC3\xA9\"\n"
							   "cheat0_code = \"SXIOPO+AEKPTZGE\"\n"
							   "cheat0_enable = true\n"
							   "\n"
							   "cheat1_desc = \"RAM\"\n"
							   "cheat1_code = \"0075:09\"\n"
							   "cheat1_enable = false\n";

// The same cheats as three entries. In an FCEUX line the value comes before the compare value, so
// 92c6:08:04 is the patch 92C6?04:08, and the colon before the address marks the entry as
// disabled.
const std::string kFceux = "S91d9:ad:Vies infinies \xC3\xA9\nSC:92c6:08:04:Off\n0075:09:RAM\n";

// Reads in binary mode so that the comparison sees the bytes as written. A file that cannot be
// opened gives an empty string.
std::string Contents(const std::filesystem::path& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

TEST(Export, WritesEachPartAsTheTargetStoresItAndTellsWhatItSplit)
{
	// Everything is written, yet the status is 1, because splitting a cheat is reported. Both
	// parts keep the description, and the disabled RAM entry gets its leading colon.
	ZandorRun run = RunZandor({"export", "--to", "fceux", "--console", "nes", "-"}, kRetroArch);
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.out,
		"S91d9:ad:Vies infinies \xC3\xA9\nSC92c6:08:04:Vies infinies \xC3\xA9\n:0075:09:RAM\n");
	EXPECT_EQ(run.err,
		"zandor: (standard input):3: 'Vies infinies \xC3\xA9': its 2 parts are written as as many "
		"FCEUX cheats\n");
}

TEST(Export, RecognisesTheFormatAndTheConsoleByContent)
{
	// Neither --from nor --console is given: the lines are recognised as FCEUX's, and that settles
	// the console as NES. Each entry has a single part, so nothing is split and the status is 0.
	ZandorRun run = RunZandor({"export", "--to", "retroarch", "-"}, kFceux);
	EXPECT_EQ(run.status, 0) << run.err;
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(run.out,
		"cheats = \"3\"\n"
		"cheat0_desc = \"Vies infinies \xC3\xA9\"\ncheat0_code = \"91D9:AD\"\ncheat0_enable = "
		"\"true\"\n"
		"cheat1_desc = \"Off\"\ncheat1_code = \"92C6?04:08\"\ncheat1_enable = \"false\"\n"
		"cheat2_desc = \"RAM\"\ncheat2_code = \"0075:09\"\ncheat2_enable = \"true\"\n");
}

TEST(Export, LeavesOutWhatTheTargetCannotHoldAndWritesTheRest)
{
	ZandorRun run =
		RunZandor({"export", "--to", "mesen", "--console", "genesis", "--from", "list", "-"},
			"RFAA-A6VR Lives\n");
	EXPECT_EQ(run.status, 1);
	// Even with its only entry left out, the output is a complete Mesen file with an empty list.
	EXPECT_EQ(run.out, "{\n  \"Cheats\": []\n}");
	EXPECT_EQ(run.err,
		"zandor: (standard input):1: 'Lives': Mesen holds no Genesis cheats; left out\n");
}

TEST(Export, ForACoreWritesTheCodesAsItReadsThem)
{
	// The two parts become separate cheats, numbered "(1/2)" and "(2/2)", in lower case with '='
	// before the value. Unlike the split for FCEUX, this one leaves the status at 0.
	ZandorRun run =
		RunZandor({"export", "--to", "retroarch", "--core", "bsnes", "--console", "snes", "-"},
			"cheats = 1\ncheat0_desc = \"Both\"\ncheat0_code = "
			"\"C5AE-1D6D+7E0DBE09\"\ncheat0_enable = true\n");
	EXPECT_EQ(run.status, 0) << run.err;
	EXPECT_EQ(run.out,
		"cheats = \"2\"\n"
		"cheat0_desc = \"Both (1/2)\"\ncheat0_code = \"80c1f2=a7\"\ncheat0_enable = \"true\"\n"
		"cheat1_desc = \"Both (2/2)\"\ncheat1_code = \"7e0dbe=09\"\ncheat1_enable = \"true\"\n");
}

TEST(Export, ForACoreAnEntryItCannotReadIsReportedByItsLine)
{
	ZandorRun run =
		RunZandor({"export", "--to", "retroarch", "--core", "mgba", "--console", "gb", "-"},
			"cheats = 2\ncheat0_desc = \"Lives\"\ncheat0_code = \"C0A0:09\"\n"
			"cheat1_desc = \"Time\"\ncheat1_code = \"C0A1?01:09\"\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.out,
		"cheats = \"1\"\ncheat0_desc = \"Lives\"\ncheat0_code = "
		"\"0109A0C0\"\ncheat0_enable = \"false\"\n");
	EXPECT_EQ(run.err,
		"zandor: (standard input):4: 'Time': the mgba core's RAM writes hold no compare value "
		"('C0A1?01:09'); left out\n");
}

// One refused run. The arguments leave out "export", which the loop puts in front, and reason only
// labels a failure.
struct BadRun {
	std::vector<std::string> arguments;
	std::string input;
	std::string error;  // the one line on standard error
	std::string_view reason;
};

TEST(Export, MalformedInputAndBadUsageGiveOneLineAndStatus2)
{
	// Errors that other arguments could cure end with this hint; those about malformed content do
	// not, as the "not JSON" and "not XML" cases show.
	const std::string help = "; see 'zandor export --help'\n";
	const BadRun kBad[] = {
		{{"--to", "bogus", "-"}, kFceux,
			"zandor: unknown format 'bogus' (retroarch, bsnes, snes9x, fceux, mesen, nestopia, "
			"mgba, pat, sameboy, mister, list)" +
				help,
			"an unknown format"},
		{{"--to", "sameboy", "-"}, kFceux, "zandor: sameboy files are binary: give -o OUT" + help,
			"a binary format without -o"},
		{{"--to", "fceux", "--core", "bsnes", "-"}, kFceux,
			"zandor: --core is for --to retroarch" + help, "--core for another format"},
		{{"--to", "fceux", "-"}, "cheats = 1\n",
			"zandor: (standard input): whose cheats? give --console (nes, snes, genesis, gb or "
			"gg)" +
				help,
			"no console"},
		{{"--to", "list", "--from", "mesen", "--console", "nes", "-"}, "{\"Cheats\": [",
			"zandor: (standard input): not JSON\n", "bad JSON"},
		{{"--to", "list", "--from", "nestopia", "-"}, "<cheats><cheat>",
			"zandor: (standard input): not XML: Start-end tags mismatch at byte 14\n", "bad XML"},
		{{"--to", "list", "--from", "snes9x", "-"}, std::string(29, '\0'),
			"zandor: (standard input): a Snes9x binary cheat file is made of 28-byte records, and "
			"29 bytes are not\n",
			"a truncated binary"},
		{{"--to", "list", "--from", "fceux", "-"}, "S91d9:ad:Fine\nbad\n",
			"zandor: (standard input): line 2: not an FCEUX cheat line "
			"([S][C][:]aaaa:vv[:cc]:name)\n",
			"a bad line"},
		{{"--to", "list", "--console", "nes", "-"},
			"cheats = 1\ncheat0_desc = \"" + std::string(10 * 1024 * 1024, 'x') + "\"\n",
			"zandor: (standard input): line 2: the line is longer than 65536 characters\n",
			"a 10 MB description"},
		{{"--to", "list", "no-such-file.cht"}, "",
			"zandor: cannot read 'no-such-file.cht': No such file or directory" + help,
			"a missing file"},
	};
	for (const BadRun& bad : kBad) {
		SCOPED_TRACE(bad.reason);
		std::vector<std::string> arguments = {"export"};
		arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
		ZandorRun run = RunZandor(arguments, bad.input);
		EXPECT_EQ(run.status, 2);
		// Nothing may be written before the whole input has been read: in the "a bad line" case
		// the first FCEUX line is good, and still no output appears.
		EXPECT_EQ(run.out, "");
		EXPECT_EQ(run.err, bad.error);
	}
}

TEST(Export, WritesOutAsPatchDoesAndNeverOverAFileWithoutForce)
{
	synthetic::ScratchFolder folder;
	std::filesystem::path out = folder.Path("game.cht");
	ZandorRun first = RunZandor({"export", "--to", "retroarch", "-o", out.string(), "-"}, kFceux);
	EXPECT_EQ(first.status, 0) << first.err;
	EXPECT_EQ(first.out, "");
	std::string written = Contents(out);
	EXPECT_NE(written.find("cheat2_code = \"0075:09\""), std::string::npos) << written;

	// The same OUT without --force must fail with status 2 and leave the earlier content as it
	// was.
	ZandorRun again = RunZandor({"export", "--to", "list", "-o", out.string(), "-"}, kFceux);
	EXPECT_EQ(again.status, 2);
	EXPECT_EQ(Contents(out), written);
	ZandorRun forced =
		RunZandor({"export", "--to", "list", "--force", "-o", out.string(), "-"}, kFceux);
	EXPECT_EQ(forced.status, 1);  // a list holds no enabled flag
	EXPECT_EQ(Contents(out), "91D9:AD\tVies infinies \xC3\xA9\n92C6?04:08\tOff\n0075:09\tRAM\n");
	// Only OUT itself remains in the folder, with no temporary or backup file beside it.
	EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.cht"});
}

TEST(Export, NeverWritesOverAnythingButARegularFile)
{
	synthetic::ScratchFolder folder;
	std::filesystem::create_directory(folder.Path("folder"));
	// A relative target is resolved from the link's own folder, so "folder" names the directory
	// next to it.
	std::filesystem::create_symlink("folder", folder.Path("link"));
	for (const std::string name : {"folder", "link"}) {
		SCOPED_TRACE(name);
		ZandorRun run =
			RunZandor({"export", "--to", "list", "--force", "-o", folder.Path(name), "-"}, kFceux);
		// --force permits replacing a regular file only. The link is judged by what it points to,
		// so it gets the same message as the directory.
		EXPECT_EQ(run.status, 2);
		EXPECT_EQ(run.err,
			"zandor: " + folder.Path(name) +
				": is a directory, not a regular file; '-o -' writes to standard output; see "
				"'zandor export --help'\n");
	}
	EXPECT_TRUE(std::filesystem::is_directory(folder.Path("folder")));
	// is_symlink looks at the link itself, so this fails if the link was replaced by a file.
	EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link")));
}

TEST(CheatFileItems, ConvertReadsTheEntriesOfAnEmulatorsFileAsItems)
{
	synthetic::ScratchFolder folder;
	std::string path = folder.Path("game.cht");
	synthetic::WriteFile(path, synthetic::Bytes(kRetroArch.begin(), kRetroArch.end()));
	ZandorRun run = RunZandor({"convert", "nes", "-f", path});
	// front() on an empty vector is undefined, so the test must stop here if nothing was
	// converted.
	ASSERT_FALSE(LinesOf(run.out).empty()) << run.err;
	EXPECT_EQ(LinesOf(run.out).front(),
		"SXIOPO+AEKPTZGE\t91D9:AD+92C6?04:08\tVies infinies \xC3\xA9");
	synthetic::WriteFile(path, synthetic::Bytes(kFceux.begin(), kFceux.end()));
	// Each entry at its own line: the RAM write of line 3 is refused there.
	ZandorRun fceux = RunZandor({"convert", "nes", "-f", path});
	// The enabled flag plays no part in convert: the disabled entry "Off" is converted like the
	// first.
	EXPECT_EQ(LinesOf(fceux.out),
		(std::vector<std::string>{"SXIOPO\t91D9:AD\tVies infinies \xC3\xA9",
			"AEKPTZGE\t92C6?04:08\tOff"}));
	// A result of 0 means that the message opens standard error, so neither of the first two
	// entries drew one.
	EXPECT_EQ(fceux.err.find("zandor: " + path + ":3: '0075:09'"), 0u) << fceux.err;
}

TEST(CheatFileItems, CheckJudgesTheEntriesOfAnEmulatorsFileAtTheirLines)
{
	synthetic::ScratchFolder folder;
	std::string path = folder.Path("Game.json");
	// The doubled backslash leaves a JSON \n between the two codes; they are read as one cheat and
	// shown joined by '+'. The second cheat has no "Codes" at all.
	const std::string mesen =
		"{\"Cheats\": [{\"Description\": \"Lives\", \"Type\": \"NesGameGenie\", \"Codes\": "
		"\"SXIOPO\\nSXIOPQ\"}, {\"Description\": \"Empty\", \"Type\": \"NesGameGenie\"}]}";
	synthetic::WriteFile(path, synthetic::Bytes(mesen.begin(), mesen.end()));
	ZandorRun run = RunZandor({"check", "--console", "nes", "--quiet", path});
	EXPECT_EQ(run.status, 1);
	// The JSON is all on one line, so the 1 and 2 after the path are the places of the entries.
	// With --quiet the error, the warning and the closing count are still printed.
	EXPECT_EQ(LinesOf(run.out),
		(std::vector<std::string>{path +
				":1: error: 'SXIOPO+SXIOPQ': part 2 'SXIOPQ': 'Q' (position 6) is not a NES "
				"code letter; they are A P Z L G I T Y E O X U K S V N",
			path + ":2: warning: no code and no address",
			"checked 1 file, 2 entries: 1 error, 1 warning, 0 notes"}));
}

}  // namespace
