// SPDX-License-Identifier: MIT
// zandor identify, as users run it: one line per reading of each item, in text or JSON.
#include <gtest/gtest.h>

#include "ZandorRun.h"

namespace {

// Runs zandor identify as a separate process and compares its exit status, standard output and
// standard error with fixed text. The first test walks a table in which each row pairs arguments
// with the lines they must print. The later tests cover JSON output, items that cannot be read and
// escaped control characters, and the last of them also runs zandor convert. Items come from the
// arguments, or from standard input when no item is given there.
struct IdentifyRow {
	std::vector<std::string> arguments;  // after "identify"
	std::vector<std::string> lines;
};

TEST(Identify, OneLinePerReadingOfEachItem)
{
	// An item with several readings needs a line for each, in a fixed order: 7e0dbe09 read for
	// snes gives a rom line first and a ram line second. A reading without a patch has "-" in the
	// last column.
	const IdentifyRow rows[] = {
		{{"SXIOPO"}, {"SXIOPO\tnes\tgame-genie\trom\t91D9:AD"}},
		{{"--console", "nes", "0075:09"}, {"0075:09\tnes\traw\tram\t0075:09"}},
		{{"--console", "snes", "7e0dbe09"},
			{"7e0dbe09\tsnes\tgame-genie\trom\t71460D:3F",
				"7e0dbe09\tsnes\tpro-action-replay\tram\t7E0DBE:09"}},
		// A dashed code fits both consoles of eight-letter codes with a dash after four.
		{{"DD62-6DAD"},
			{"DD62-6DAD\tsnes\tgame-genie\trom\t0082D3:00",
				"DD62-6DAD\tgenesis\tgame-genie\tother\t8EF903:8118"}},
		{{"--console", "genesis", "FF0000:0009"},
			{"FF0000:0009\tgenesis\traw\tram\tFF0000:0009",
				"FF0000:0009\tgenesis\tpro-action-replay\tram\tFF0000:0009"}},
		{{"--console", "gb", "010249C1", "$0D2A106E", "01A-2B5-C3D"},
			{"010249C1\tgb\tgameshark\tram\tC149:02", "$0D2A106E\tgb\tcodebreaker\tother\t-",
				"$0D2A106E\tgb\txploder\tother\t-",
				"01A-2B5-C3D\tgb\tgame-genie\trom\t2A2B?C9:01"}},
		{{"--console", "gg", "00C0-AB09"}, {"00C0-AB09\tgg\taction-replay\tram\tC0AB:09"}},
		{{"--console", "nes", "**OONGP*"}, {"**OONGP*\tnes\ttemplate\tother\t-"}},
		// Each part of a cheat is read on its own.
		{{"--console", "nes", "SXIOPO+0075:09"},
			{"SXIOPO\tnes\tgame-genie\trom\t91D9:AD", "0075:09\tnes\traw\tram\t0075:09"}},
	};
	for (const IdentifyRow& row : rows) {
		std::vector<std::string> arguments = {"identify"};
		arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
		// The last argument names the row in a failure message; for the gb row with three items
		// that is only the third.
		SCOPED_TRACE(row.arguments.back());
		const ZandorRun run = RunZandor(arguments);
		EXPECT_EQ(run.status, 0);
		EXPECT_EQ(run.err, "");
		// Whole vectors are compared, so an extra, missing or reordered reading fails as well as a
		// wrong one.
		EXPECT_EQ(LinesOf(run.out), row.lines);
	}
}

TEST(Identify, JsonGivesOneObjectAReading)
{
	const ZandorRun run =
		RunZandor({"identify", "--format", "json", "--console", "gb", "$0D2A106E", "C0A0:09"});
	EXPECT_EQ(run.status, 0);
	// The raw text is compared here, line ends included. Two items give three objects because the
	// first has two readings, and a missing patch is null, not the "-" of the text form.
	EXPECT_EQ(run.out,
		"{\"item\":\"$0D2A106E\",\"console\":\"gb\",\"device\":\"codebreaker\",\"where\":"
		"\"other\",\"patch\":null}\n"
		"{\"item\":\"$0D2A106E\",\"console\":\"gb\",\"device\":\"xploder\",\"where\":\"other\","
		"\"patch\":null}\n"
		"{\"item\":\"C0A0:09\",\"console\":\"gb\",\"device\":\"raw\",\"where\":\"ram\","
		"\"patch\":\"C0A0:09\"}\n");
}

TEST(Identify, AnItemOfNoDeviceIsToldAndTheOthersStillRead)
{
	const ZandorRun run = RunZandor({"identify", "--console", "nes"},
		"# codes\nSXIOPB  Typo\nSXIOPO  Infinite lives\nhello\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.out, "SXIOPO\tnes\tgame-genie\trom\t91D9:AD\n");
	EXPECT_EQ(run.err,
		"zandor: (standard input):2: 'SXIOPB': 'B' (position 6) is not a NES code letter; they "
		"are A P Z L G I T Y E O X U K S V N\n"
		"zandor: (standard input):4: 'hello': 'h' (position 1) is not a NES code letter; they "
		"are A P Z L G I T Y E O X U K S V N\n");
	// Without --console no single alphabet applies, so the message speaks of the form, not of a
	// letter. For a joined item it names both the whole and the part that failed.
	const ZandorRun any = RunZandor({"identify", "hello", "SXIOPO+xyz"});
	EXPECT_EQ(any.status, 1);
	EXPECT_EQ(any.err,
		"zandor: argument 1: 'hello': no device's code or patch has this form\n"
		"zandor: argument 2: 'SXIOPO+xyz': 'xyz': no device's code or patch has this form\n");
	// An unknown console or format is a usage error with status 2, apart from the 1 of an
	// unreadable item.
	EXPECT_EQ(RunZandor({"identify", "--console", "psx", "SXIOPO"}).status, 2);
	EXPECT_EQ(RunZandor({"identify", "--format", "xml", "SXIOPO"}).status, 2);
}

// Text from files reaches the terminal with its control characters escaped, on every output.
TEST(Identify, ControlCharactersComeOutEscaped)
{
	// A \x escape in C++ takes every hexadecimal digit that follows, so the character after each
	// one here must not be 0-9 or a-f.
	const ZandorRun run = RunZandor({"identify"}, "SX\x1b]0;owned\x07IOPO\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.err,
		"zandor: (standard input):1: 'SX\\x1b]0;owned\\x07IOPO': no device's code or patch has "
		"this form\n");
	// The bytes C2 9B are the UTF-8 form of a control character above 7F and come out as two
	// escapes. The carriage return belongs to the line end and is dropped.
	const ZandorRun converted = RunZandor({"convert", "nes"}, "SXIOPO  lives\x1b[2J\xc2\x9b\r\n");
	EXPECT_EQ(converted.out, "SXIOPO\t91D9:AD\tlives\\x1b[2J\\xc2\\x9b\n");
	const ZandorRun json = RunZandor({"convert", "nes", "--format", "json"}, "SXIOPO  a\x1b\"b\n");
	EXPECT_EQ(json.out,
		"{\"item\":\"SXIOPO\",\"code\":\"SXIOPO\",\"patch\":\"91D9:AD\",\"description\":"
		"\"a\\u001b\\\"b\"}\n");
}

}  // namespace
