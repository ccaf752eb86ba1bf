// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ConverterCore.h"
#include "ZandorRun.h"

namespace {

// One conversion: the argument given and the two columns expected for it. ExpectConversions also
// feeds code to the library and compares patch with the result, so a wrong row fails even if the
// program agrees with it.
struct Row {
	const char* item;
	const char* code;   // the output's code column
	const char* patch;  // the output's patch column
};

// Brings both columns to bare characters: "9234?78:56" becomes "92347856" and "01A-2B5" becomes
// "01A2B5".
std::string WithoutSeparators(std::string_view text)
{
	std::string kept;
	for (char c : text) {
		if (c != '-' && c != '?' && c != ':')
			kept += c;
	}
	return kept;
}

// The library's own patch for a code, in its fixed-length text.
std::string LibraryPatch(std::string_view console, const std::string& letters)
{
	CString code(letters.c_str());
	// Only NES and the Game Boy pair have two lengths, 6 and 8 or 6 and 9 letters; letters must
	// come without dashes, or a six-letter "01A-2B5" would count as 7 and take the long form.
	bool longer = letters.size() > 6;
	if (console == "nes")
		return (longer ? NES8GGtoHex(code) : NES6GGtoHex(code)).String();
	if (console == "snes")
		return SNESGGtoHex(code).String();
	if (console == "genesis")
		return GenGGtoHex(code).String();
	// Game Boy and Game Gear share the decoders, and the flag tells them apart: 01A-2B5 is 2A2B:01
	// on one and AA2B:01 on the other. A console name not matched above also ends here, as Game
	// Boy.
	bool gameGear = console == "gg";
	return (longer ? GB9GGtoHex(code, gameGear) : GB6GGtoHex(code, gameGear)).String();
}

// The output's patch column as the library writes patches: no separators, the NES address
// without bit 15, and for a nine-letter Game Boy code the XOR digit that the column leaves out.
std::string AsLibraryPatch(std::string_view console, const std::string& patch,
	const std::string& libraryPatch)
{
	std::string digits = WithoutSeparators(patch);
	// Masking the first digit with 7 clears bit 15: 9 becomes 1, so "9234:56" is compared as
	// "123456", and F becomes 7.
	if (console == "nes")
		digits[0] = "01234567"[std::stoi(digits.substr(0, 1), nullptr, 16) & 7];
	// Eight digits mean that the patch has a compare value: "2A2B?C9:01" gives "2A2BC901", and the
	// extra digit goes in before the final "01". It is copied from the library's result, so the
	// comparison says nothing about that one digit.
	if ((console == "gb" || console == "gg") && digits.size() == 8)
		digits.insert(6, 1, libraryPatch[6]);
	return digits;
}

// Converts all the rows in a single run, one argument each, and pairs output lines with rows by
// position. Since standard error must be empty, a row whose code draws a warning does not belong
// here; such codes have their own test.
void ExpectConversions(const char* console, std::initializer_list<Row> rows)
{
	std::vector<std::string> arguments = {"convert", console};
	for (const Row& row : rows)
		arguments.push_back(row.item);
	ZandorRun run = RunZandor(arguments);
	EXPECT_EQ(run.status, 0);
	EXPECT_EQ(run.err, "");
	std::vector<std::string> lines = LinesOf(run.out);
	// The loop indexes lines by row, so a different count must stop the helper here. ASSERT
	// returns from this helper only, not from the test that called it.
	ASSERT_EQ(lines.size(), rows.size());
	size_t i = 0;
	for (const Row& row : rows) {
		SCOPED_TRACE(std::string(console) + " '" + row.item + "'");
		EXPECT_EQ(lines[i++], std::string(row.code) + "\t" + row.patch);
		// The letters come from the expected code and not from the item, which may be in lower
		// case or be a patch.
		std::string letters = WithoutSeparators(row.code);
		std::string library = LibraryPatch(console, letters);
		EXPECT_EQ(AsLibraryPatch(console, row.patch, library), library);
	}
}

TEST(Convert, NesCodesAndPatches)
{
	// The second and the last row differ in one letter of the code, P against Y in fourth place,
	// which moves the address from 9234 to F234. Lower case is accepted on input, while both
	// output columns are in upper case.
	ExpectConversions("nes",
		{
			{"TILPGZ", "TILPGZ", "9234:56"},
			{"tiupgxay", "TIUPGXAY", "9234?78:56"},
			{"SxIoPo", "SXIOPO", "91D9:AD"},
			{"9234:56", "TILPGZ", "9234:56"},
			{"f234?78:56", "TIUYGXAY", "F234?78:56"},
		});
}

TEST(Convert, SnesCodesAndPatches)
{
	ExpectConversions("snes",
		{
			{"C5AE-1D6D", "C5AE-1D6D", "80C1F2:A7"},
			{"c5ae-1d6d", "C5AE-1D6D", "80C1F2:A7"},
			{"80c1f2:a7", "C5AE-1D6D", "80C1F2:A7"},
			{"DD6D-DDDD", "DD6D-DDDD", "008000:00"},
		});
}

TEST(Convert, GenesisCodesAndPatches)
{
	// A Genesis patch replaces a 16-bit word, hence four digits after the colon where the other
	// consoles have two.
	ExpectConversions("genesis",
		{
			{"VEVT-CR4F", "VEVT-CR4F", "012345:6789"},
			{"vevtcr4f", "VEVT-CR4F", "012345:6789"},
			{"RFKA-TTZN", "RFKA-TTZN", "0852AC:4871"},
			{"012345:6789", "VEVT-CR4F", "012345:6789"},
		});
}

TEST(Convert, GameBoyCodesAndPatches)
{
	// Several codes can decode to one patch, so the way back need not give the code one began
	// with: 01A-2B5-C3D and 01A-2BD-C4D both mean 2A2B?C9:01, and the patch is encoded as the
	// second. The sixth letters 5 and D differ by 8, in an address bit that Game Boy addresses up
	// to 7FFF do not use.
	ExpectConversions("gb",
		{
			{"01A-2B5", "01A-2B5", "2A2B:01"},
			{"01a2b5c3d", "01A-2B5-C3D", "2A2B?C9:01"},
			{"01A-2B5C3D", "01A-2B5-C3D", "2A2B?C9:01"},
			{"2a2b:01", "01A-2BD", "2A2B:01"},
			{"2A2B?C9:01", "01A-2BD-C4D", "2A2B?C9:01"},
		});
}

// Real lists print nine-letter codes whose seventh and eighth letters differ by 8: the code of a
// patch has that eighth letter, so a listed code comes back from its patch as printed.
TEST(Convert, ListedNineLetterCodesComeBackFromTheirPatches)
{
	for (const char* console : {"gb", "gg"}) {
		for (const char* code : {"01A-2BD-C4D", "00A-17B-C49", "FA0-999-4C1", "3E2-A8B-E6A"}) {
			SCOPED_TRACE(std::string(console) + " " + code);
			ZandorRun decoded = RunZandor({"convert", console, code});
			ASSERT_EQ(decoded.status, 0);
			// The patch starts at column 12, after nine letters, two dashes and the tab. at(0)
			// throws on empty output, where operator[] would be undefined.
			const std::string patch = LinesOf(decoded.out).at(0).substr(12);
			ZandorRun encoded = RunZandor({"convert", console, patch});
			EXPECT_EQ(encoded.out, std::string(code) + "\t" + patch + "\n");
		}
	}
}

TEST(Convert, GameGearCodesAndPatches)
{
	// Here the sixth letter 5 survives the way back, unlike on the Game Boy, because its extra bit
	// is part of the address AA2B. BFFF is the highest address that a Game Gear patch may have.
	ExpectConversions("gg",
		{
			{"01A-2B5", "01A-2B5", "AA2B:01"},
			{"01A2B5-C3D", "01A-2B5-C3D", "AA2B?C9:01"},
			{"AA2B:01", "01A-2B5", "AA2B:01"},
			{"bfff:ff", "FFF-FF4", "BFFF:FF"},
		});
}

TEST(Convert, JoinsTheCodesOfOneCheatWithPlus)
{
	// One argument is one cheat and gives one line, with '+' joining the parts in both columns.
	// Codes and patches may be mixed within a cheat, as in the second argument.
	ZandorRun run = RunZandor({"convert", "nes", "SXIOPO+aekptzge", "TILPGZ+9234:56"});
	EXPECT_EQ(run.status, 0);
	EXPECT_EQ(run.out,
		"SXIOPO+AEKPTZGE\t91D9:AD+92C6?04:08\n"
		"TILPGZ+TILPGZ\t9234:56+9234:56\n");
}

TEST(Convert, ReadsLinesWithDescriptionsFromStandardInputAndFiles)
{
	// Of the eight lines four give output: the comments, the empty line and the one with only
	// blanks are skipped. The input also covers a byte order mark before the first '#', CRLF line
	// ends, spaces or a tab before a description, and a last line without a line end.
	std::string input = "\xEF\xBB\xBF# Sample Quest, from a page of codes\r\n"
						"\r\n"
						"   \t\r\n"
						"C5AE-1D6D   Infinite lives  \r\n"
						"80C1F2:A7\tThe same, raw\r\n"
						"  DD6D-DDDD\r\n"
						"# the last line has no line end\r\n"
						"dd6d-dddd  Lower case";
	std::string expected = "C5AE-1D6D\t80C1F2:A7\tInfinite lives\n"
						   "C5AE-1D6D\t80C1F2:A7\tThe same, raw\n"
						   "DD6D-DDDD\t008000:00\n"
						   "DD6D-DDDD\t008000:00\tLower case\n";
	// With neither items nor -f, the command reads standard input; '-f -' must give the same
	// result.
	ZandorRun fromInput = RunZandor({"convert", "snes"}, input);
	EXPECT_EQ(fromInput.status, 0);
	EXPECT_EQ(fromInput.err, "");
	EXPECT_EQ(fromInput.out, expected);
	ZandorRun fromDash = RunZandor({"convert", "snes", "-f", "-"}, input);
	EXPECT_EQ(fromDash.out, expected);
	// Files are converted in the order given, with standard input taking its turn as '-'.
	ZandorRun fromFiles =
		RunZandor({"convert", "snes", "-f", TestData("lists/snes-codes.txt"), "--file", "-"},
			"DD6D-DDDD again\n");
	EXPECT_EQ(fromFiles.out,
		"C5AE-1D6D\t80C1F2:A7\tInfinite lives\n"
		"DD6D-DDDD\t008000:00\tagain\n");
}

// A code is always decoded; where its patch is not ROM, or a NES code's length letter disagrees
// with its length, a warning says so and the status stays 0.
TEST(Convert, WarnsOfCodesThatMayNotDoWhatTheyClaim)
{
	// The direction matters: the code DBD8-9E88 is decoded with a warning, whereas its patch
	// 7E0DBE:09, given as the item, is refused in ReportsEveryBadItemAndConvertsTheOthers.
	ZandorRun ram = RunZandor({"convert", "snes", "DBD8-9E88"});
	EXPECT_EQ(ram.status, 0);
	EXPECT_EQ(ram.out, "DBD8-9E88\t7E0DBE:09\n");
	EXPECT_EQ(ram.err,
		"zandor: argument 1: warning: 'DBD8-9E88': its patch 7E0DBE:09 is work RAM, not ROM; a "
		"Game Genie only substitutes bytes the console reads from ROM\n");
	ZandorRun genesis = RunZandor({"convert", "genesis", "BEAS-8AAA"});
	EXPECT_EQ(genesis.status, 0);
	EXPECT_EQ(genesis.out, "BEAS-8AAA\tFF0000:0009\n");
	EXPECT_NE(genesis.err.find("its patch FF0000:0009 is RAM, not ROM"), std::string::npos);
	// The second argument has a fitting third letter and gets no warning, so the messages number
	// arguments 1 and 3. The third letter does not change the patch: TIUPGZ decodes to 9234:56
	// just as TILPGZ does. The message quotes the item as typed but names the letter in upper
	// case.
	ZandorRun lengths = RunZandor({"convert", "nes", "TIUPGZ", "SXIOPO", "tilpgxay"});
	EXPECT_EQ(lengths.status, 0);
	EXPECT_EQ(lengths.out, "TIUPGZ\t9234:56\nSXIOPO\t91D9:AD\nTILPGXAY\t9234?78:56\n");
	EXPECT_EQ(lengths.err,
		"zandor: argument 1: warning: 'TIUPGZ': its third letter 'U' marks a code of 8 letters, "
		"but it has 6 (a code of 6 has A P Z L G I T Y there); a letter may be missing or "
		"mistyped\n"
		"zandor: argument 3: warning: 'tilpgxay': its third letter 'L' marks a code of 6 "
		"letters, but it has 8 (a code of 8 has E O X U K S V N there); a letter may be missing "
		"or mistyped\n");
}

TEST(Convert, JsonGivesOneObjectAnItem)
{
	// The second line is refused, so it has no object, only a message with its line number and
	// status 1. The quotes in the description must be escaped, and an item without a description
	// still has the key, with an empty string.
	const ZandorRun run = RunZandor({"convert", "--format", "json", "nes"},
		"SXIOPO+AEKPTZGE  Two \"codes\"\n1234:56\n9234:56\n");
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.out,
		"{\"item\":\"SXIOPO+AEKPTZGE\",\"code\":\"SXIOPO+AEKPTZGE\",\"patch\":\"91D9:AD+92C6?04:"
		"08\","
		"\"description\":\"Two \\\"codes\\\"\"}\n"
		"{\"item\":\"9234:56\",\"code\":\"TILPGZ\",\"patch\":\"9234:56\",\"description\":\"\"}\n");
	EXPECT_NE(run.err.find("(standard input):2: '1234:56': 1234 is mirrored RAM"),
		std::string::npos);
}

// Both streams into one file keep the order of the items; into two files, the messages are
// written in blocks, each line whole.
TEST(Convert, MessagesKeepTheirPlaceWhereBothStreamsMeet)
{
	const std::string shared = testing::TempDir() + "zandor-shared.txt";
	// The shell is needed to send both streams to one open file; 2>&1 must follow the redirection
	// of standard output to point at the same place.
	const std::string command = std::string(ZANDOR_EXECUTABLE) +
		" convert nes SXIOPO TIUPGZ SXIOPB AEKPTZGE > '" + shared + "' 2>&1";
	// std::system returns a wait status with the exit code in the high byte, so 256 is exit status
	// 1, caused by the bad third item.
	ASSERT_EQ(std::system(command.c_str()), 256);
	std::ifstream file(shared);
	std::stringstream text;
	text << file.rdbuf();
	std::remove(shared.c_str());
	const std::vector<std::string> lines = LinesOf(text.str());
	// Four items give five lines: three conversions, the warning for TIUPGZ, which follows its
	// conversion, and the error that stands in place of SXIOPB.
	ASSERT_EQ(lines.size(), 5u);
	EXPECT_EQ(lines[0], "SXIOPO\t91D9:AD");
	EXPECT_EQ(lines[1], "TIUPGZ\t9234:56");
	// rfind with position 0 can match only at the start of the line, so this tests for a prefix.
	EXPECT_EQ(lines[2].rfind("zandor: argument 2: warning: 'TIUPGZ'", 0), 0u);
	EXPECT_EQ(lines[3].rfind("zandor: argument 3: 'SXIOPB'", 0), 0u);
	EXPECT_EQ(lines[4], "AEKPTZGE\t92C6?04:08");
}

// A refused item and the exact end of its message. The test works out the line number itself, so
// rows can be added or moved without renumbering.
struct BadItem {
	const char* console;
	const char* line;     // as it stands in the input
	const char* message;  // on standard error, after "zandor: (standard input):N: "
};

TEST(Convert, ReportsEveryBadItemAndConvertsTheOthers)
{
	// Positions in a code count letters without dashes: the Q of DD62-6DQD is at 7. In a patch the
	// colon counts too, so the O of 7E0DBE:O9 is at 8. An item ends at the first blank, which is
	// why "FA0 999 4C1 Max money" is refused as 'FA0', though the suggestion joins the next
	// groups. Some NES addresses below 8000 come with a suggestion 8000 higher, such as 1234 and
	// 9234; 0075 has none.
	const BadItem bad[] = {
		{"snes", "DD62-6DQD",
			"'DD62-6DQD': 'Q' (position 7) is not a SNES code letter; they are "
			"D F 4 7 0 9 1 5 6 B C 8 A 2 3 E"},
		{"snes", "DD626DAD",
			"'DD626DAD': write DD62-6DAD for the Game Genie code, or DD626D:AD "
			"for the patch"},
		{"snes", "dd62-6dod",
			"'dd62-6dod': 'o' (position 7) is not a SNES code letter; they are "
			"D F 4 7 0 9 1 5 6 B C 8 A 2 3 E; did you mean 'DD62-6D0D'?"},
		{"snes", "DD6-26DAD",
			"'DD6-26DAD': a dash stands only after the fourth letter of a SNES "
			"code; did you mean 'DD62-6DAD'?"},
		{"snes", "DD62-6DA", "'DD62-6DA': a SNES code has 8 letters, not 7"},
		{"snes", "7E0DBE:O9",
			"'7E0DBE:O9': 'O' (position 8) is not a hexadecimal digit; did you "
			"mean '7E0DBE:09'?"},
		{"snes", "7E0DBE?00:09",
			"'7E0DBE?00:09': a SNES patch has no compare value; it is "
			"AAAAAA:VV"},
		{"gg", "FAO-999-4C1",
			"'FAO-999-4C1': 'O' (position 3) is not a Game Gear code letter; they "
			"are 0 1 2 3 4 5 6 7 8 9 A B C D E F; did you mean 'FA0-999-4C1'?"},
		{"gg", "FA0+999+4C1",
			"'FA0+999+4C1': '+' stands between the groups of one Game Gear code; "
			"did you mean 'FA0-999-4C1'?"},
		{"gg", "FA0 999 4C1 Max money",
			"'FA0': a Game Gear code has 6 or 9 letters, not 3; did you "
			"mean 'FA0-999-4C1'?"},
		{"gg", "C000:01",
			"'C000:01': address C000 is above BFFF; Game Gear addresses are 0000-BFFF"},
		{"gg", "01A-2B3",
			"'01A-2B3': its sixth letter '3' gives an address above BFFF; Game Gear "
			"addresses are 0000-BFFF"},
		{"gb", "8000:01",
			"'8000:01': address 8000 is above 7FFF; Game Boy addresses are 0000-7FFF"},
		{"gb", "FA09-99",
			"'FA09-99': a dash stands only after the third and the sixth letter of a "
			"Game Boy code; did you mean 'FA0-999'?"},
		{"nes", "SXIOPB",
			"'SXIOPB': 'B' (position 6) is not a NES code letter; they are "
			"A P Z L G I T Y E O X U K S V N"},
		{"nes", "SXI-OPO", "'SXI-OPO': a NES code has no dashes; did you mean 'SXIOPO'?"},
		{"nes", "SXIOPO+AEKPTZGB",
			"'SXIOPO+AEKPTZGB': part 2 'AEKPTZGB': 'B' (position 8) is not a "
			"NES code letter; they are A P Z L G I T Y E O X U K S V N"},
		{"nes", "SXIOPO+", "'SXIOPO+': part 2 '': there is no code"},
		{"nes", "8I23:45",
			"'8I23:45': 'I' (position 2) is not a hexadecimal digit; did you mean "
			"'8123:45'?"},
		{"nes", "8123?0:45",
			"'8123?0:45': the compare value has 1 digit; a NES patch is AAAA:VV or "
			"AAAA?CC:VV"},
		{"genesis", "RFAA-A6VO",
			"'RFAA-A6VO': 'O' (position 8) is not a Genesis code letter; they "
			"are A B C D E F G H J K L M N P R S T V W X Y Z 0 1 2 3 4 5 6 7 8 9; did you mean "
			"'RFAA-A6V0'?"},
		{"genesis", "0852AC:48",
			"'0852AC:48': the value has 2 digits; a Genesis patch is "
			"AAAAAA:VVVV"},
		// Patches that no Game Genie code makes: they are not in ROM.
		{"nes", "0075:09",
			"'0075:09': 0075 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie "
			"code only patches ROM at 8000-FFFF"},
		{"nes", "1234:56",
			"'1234:56': 1234 is mirrored RAM (a raw write, as a Pro Action Replay makes); a "
			"Game Genie code only patches ROM at 8000-FFFF; did you mean '9234:56'?"},
		{"nes", "6075?01:09",
			"'6075?01:09': 6075 is save RAM (a raw write, as a Pro Action Replay makes); a Game "
			"Genie code only patches ROM at 8000-FFFF; did you mean 'E075?01:09'?"},
		{"nes", "2002:00",
			"'2002:00': 2002 is a register; a Game Genie code only patches ROM at 8000-FFFF; did "
			"you mean 'A002:00'?"},
		{"snes", "7E0DBE:09",
			"'7E0DBE:09': 7E0DBE is work RAM (a raw write, as a Pro Action Replay makes); a Game "
			"Genie code only patches ROM outside 7E0000-7FFFFF and 0000-5FFF of banks 00-3F and "
			"80-BF"},
		{"snes", "802100:0F",
			"'802100:0F': 802100 is a register; a Game Genie code only patches ROM outside "
			"7E0000-7FFFFF and 0000-5FFF of banks 00-3F and 80-BF"},
		{"genesis", "FF0000:0009",
			"'FF0000:0009': FF0000 is RAM (a raw write, as a Pro Action Replay makes); a Game "
			"Genie code only patches ROM at 000000-3FFFFF"},
		{"genesis", "A10000:0000",
			"'A10000:0000': A10000 is a register or expansion address; a Game Genie code only "
			"patches ROM at 000000-3FFFFF"},
	};
	// Each console's bad items stand between good ones, which still convert.
	const std::pair<const char*, const char*> good[] = {{"snes", "C5AE-1D6D\t80C1F2:A7"},
		{"gg", "01A-2B5\tAA2B:01"}, {"gb", "01A-2B5\t2A2B:01"}, {"nes", "TILPGZ\t9234:56"},
		{"genesis", "VEVT-CR4F\t012345:6789"}};
	for (const auto& [console, goodLine] : good) {
		SCOPED_TRACE(console);
		// The item is the code before the tab, so the good line converts to itself plus its patch.
		std::string goodItem =
			std::string(goodLine).substr(0, std::string_view(goodLine).find('\t'));
		std::string input = goodItem + "\n";
		std::string expectedErr;
		std::string expectedOut = std::string(goodLine) + "\n";
		int line = 1;
		for (const BadItem& item : bad) {
			// The string_view makes this compare the text; two plain pointers would be compared by
			// address.
			if (std::string_view(item.console) != console)
				continue;
			input += std::string(item.line) + "\n" + goodItem + "\n";
			line++;
			expectedErr +=
				"zandor: (standard input):" + std::to_string(line++) + ": " + item.message + "\n";
			expectedOut += std::string(goodLine) + "\n";
		}
		ZandorRun run = RunZandor({"convert", console}, input);
		EXPECT_EQ(run.status, 1);
		EXPECT_EQ(run.err, expectedErr);
		EXPECT_EQ(run.out, expectedOut);
	}
}

TEST(Convert, NamesTheArgumentOrTheFileLineOfABadItem)
{
	// Arguments are numbered from 1 after the console, so the bad one is argument 2.
	ZandorRun arguments = RunZandor({"convert", "snes", "C5AE-1D6D", "DD62-6DQD"});
	EXPECT_EQ(arguments.status, 1);
	EXPECT_EQ(arguments.out, "C5AE-1D6D\t80C1F2:A7\n");
	EXPECT_EQ(arguments.err,
		"zandor: argument 2: 'DD62-6DQD': 'Q' (position 7) is not a SNES "
		"code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E\n");
	std::string list = TestData("lists/nes-codes.txt");
	ZandorRun file = RunZandor({"convert", "nes", "-f", list});
	EXPECT_EQ(file.status, 1);
	EXPECT_EQ(LinesOf(file.out).size(), 3u);
	// The list's path is repeated as it was given, followed by the line within that file.
	EXPECT_NE(file.err.find("zandor: " + list + ":7: 'SXIOPB': 'B' (position 6)"),
		std::string::npos);
}

// An argument list that cannot be run, with the whole of standard error that it must produce.
struct UsageCase {
	std::vector<std::string> arguments;
	const char* message;
};

TEST(Convert, UsageErrorsGiveOneLineAndStatusTwo)
{
	// Status 2 means that nothing was converted, against 1 for a run in which some item was
	// refused. In the case with three unknown options, the good item SXIOPO between them is
	// neither converted nor named. An empty list runs the program without a subcommand.
	const UsageCase cases[] = {
		{{"convert", "psx", "SXIOPO"},
			"zandor: unknown console 'psx' (it is one of nes, snes, "
			"genesis, gb, gg); see 'zandor convert --help'\n"},
		{{"convert", "nes", "--bogus"},
			"zandor: The following argument was not expected: --bogus; "
			"see 'zandor convert --help'\n"},
		// Named in the order given.
		{{"convert", "nes", "--one", "SXIOPO", "-x", "--three"},
			"zandor: The following arguments were not expected: --one -x --three; "
			"see 'zandor convert --help'\n"},
		{{"convert"}, "zandor: CONSOLE is required; see 'zandor convert --help'\n"},
		{{"convert", "nes", "-f", "/nonexistent/codes.txt"},
			"zandor: cannot read "
			"'/nonexistent/codes.txt': No such file or directory; see 'zandor convert --help'\n"},
		{{"convert", "nes", "-f", "/"},
			"zandor: cannot read '/': Is a directory; see 'zandor "
			"convert --help'\n"},
		{{}, "zandor: A subcommand is required; see 'zandor --help'\n"},
		{{"frobnicate", "nes"},
			"zandor: unknown command 'frobnicate' (it is convert, identify, check, where, patch "
			"or export); see 'zandor --help'\n"},
		{{"--bogus"},
			"zandor: The following argument was not expected: --bogus; see "
			"'zandor --help'\n"},
	};
	for (const UsageCase& usage : cases) {
		SCOPED_TRACE(usage.message);
		ZandorRun run = RunZandor(usage.arguments);
		EXPECT_EQ(run.status, 2);
		EXPECT_EQ(run.err, usage.message);
		EXPECT_EQ(run.out, "");
	}
}

TEST(Convert, StreamsLongInputsLineByLine)
{
	std::string input;
	const int kLines = 200000;
	for (int i = 0; i < kLines; i++)
		input += i == kLines / 2 ? std::string(70000, 'A') + "\n" : "C5AE-1D6D\n";
	ZandorRun run = RunZandor({"convert", "snes"}, input);
	EXPECT_EQ(run.status, 1);
	EXPECT_EQ(run.err,
		"zandor: (standard input):" + std::to_string(kLines / 2 + 1) +
			": the line is longer than 65536 characters\n");
	std::vector<std::string> lines = LinesOf(run.out);
	// Only the overlong line is missing, which shows that reading picks up again at the line after
	// it.
	EXPECT_EQ(lines.size(), static_cast<size_t>(kLines - 1));
	EXPECT_EQ(lines.back(), "C5AE-1D6D\t80C1F2:A7");
}

TEST(Convert, SaysWhatItDoes)
{
	ZandorRun help = RunZandor({"--help"});
	EXPECT_EQ(help.status, 0);
	EXPECT_NE(help.out.find("converts Game Genie codes"), std::string::npos);
	EXPECT_NE(help.out.find("convert"), std::string::npos);
	EXPECT_NE(help.out.find("check"), std::string::npos);
	ZandorRun convertHelp = RunZandor({"convert", "--help"});
	EXPECT_EQ(convertHelp.status, 0);
	EXPECT_NE(convertHelp.out.find("Usage: zandor convert [OPTIONS] CONSOLE [ITEM...]"),
		std::string::npos);
	EXPECT_NE(convertHelp.out.find("--file"), std::string::npos);
	ZandorRun version = RunZandor({"--version"});
	EXPECT_EQ(version.status, 0);
	// The literals are joined by the preprocessor's output being adjacent strings, so
	// ZANDOR_VERSION must be defined as a string literal.
	EXPECT_EQ(version.out, "zandor " ZANDOR_VERSION "\n");
}

}  // namespace
