// SPDX-License-Identifier: MIT
#include "PrintedForms.h"

#include <gtest/gtest.h>

namespace {

// One row of a table: the text as a user types it and what reading it must give.
struct Reading {
	Console console;
	const char* text;
	FormKind kind;
	// A code's letters, a patch as address?compare:value, or the reason.
	const char* expected;
};

// Folds a form into one string so that a single comparison covers its fields. A code shows its
// bare letters, without dashes, and a patch shows the question mark only when it has a compare
// value.
std::string Described(const PrintedForm& form)
{
	switch (form.kind) {
		case FormKind::Code:
			return form.letters;
		case FormKind::Patch:
			return form.address + (form.compare.empty() ? "" : "?" + form.compare) + ":" +
				form.value;
		// Bad and Ambiguous both carry their explanation in the reason.
		default:
			return form.reason;
	}
}

// Uses EXPECT and not ASSERT, so one wrong row does not hide the rows after it; the trace names
// the console and the text of the row that failed.
void ExpectReadings(std::initializer_list<Reading> readings)
{
	for (const Reading& reading : readings) {
		SCOPED_TRACE(std::string(ConsoleName(reading.console)) + " '" + reading.text + "'");
		PrintedForm form = ReadPrintedForm(reading.console, reading.text);
		EXPECT_EQ(form.kind, reading.kind);
		EXPECT_EQ(Described(form), reading.expected);
	}
}

// The letters come back in upper case and without dashes, however they were typed. Dashes may be
// left out, wholly or in part, as in 00A-17BC49. The exception is a SNES code, whose eight letters
// are also hexadecimal digits and need the dash to tell them from a patch.
TEST(PrintedForms, ReadsEveryConsolesCodesInAnyCase)
{
	ExpectReadings({
		{Console::Nes, "SXIOPO", FormKind::Code, "SXIOPO"},
		{Console::Nes, "aekpTZge", FormKind::Code, "AEKPTZGE"},
		{Console::Snes, "dd62-6dad", FormKind::Code, "DD626DAD"},
		{Console::Genesis, "RFAA-A6VR", FormKind::Code, "RFAAA6VR"},
		{Console::Genesis, "rfaaa6vr", FormKind::Code, "RFAAA6VR"},
		{Console::GameBoy, "00a-17b", FormKind::Code, "00A17B"},
		{Console::GameBoy, "00A17BC49", FormKind::Code, "00A17BC49"},
		{Console::GameBoy, "00A-17BC49", FormKind::Code, "00A17BC49"},
		{Console::GameGear, "00A-17B-C49", FormKind::Code, "00A17BC49"},
	});
}

// 7FFF and BFFF are the highest addresses the Game Boy and the Game Gear accept. The NES address
// 0123 is kept as typed here; only PrintedPatch turns it into 8123.
TEST(PrintedForms, ReadsEveryConsolesPatches)
{
	ExpectReadings({
		{Console::Nes, "8123:45", FormKind::Patch, "8123:45"},
		{Console::Nes, "0123:45", FormKind::Patch, "0123:45"},
		{Console::Nes, "c123?0a:45", FormKind::Patch, "C123?0A:45"},
		{Console::Snes, "7e0dbe:09", FormKind::Patch, "7E0DBE:09"},
		{Console::Genesis, "0852AC:4871", FormKind::Patch, "0852AC:4871"},
		{Console::GameBoy, "7FFF:01", FormKind::Patch, "7FFF:01"},
		{Console::GameBoy, "4a2b?c9:01", FormKind::Patch, "4A2B?C9:01"},
		{Console::GameGear, "BFFF:01", FormKind::Patch, "BFFF:01"},
	});
}

TEST(PrintedForms, RefusesWithTheReasonAndTheLikelyTypo)
{
	ExpectReadings({
		{Console::Snes, "DD62-6DQD", FormKind::Bad,
			"'Q' (position 7) is not a SNES code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E"},
		{Console::Snes, "DD626DAD", FormKind::Ambiguous,
			"write DD62-6DAD for the Game Genie code, or DD626D:AD for the patch"},
		{Console::Snes, "dd62-6dod", FormKind::Bad,
			"'o' (position 7) is not a SNES code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E; "
			"did you mean 'DD62-6D0D'?"},
		{Console::Snes, "DD626DOD", FormKind::Bad,
			"'O' (position 7) is not a SNES code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E; "
			"did you mean 'DD62-6D0D' or 'DD626D:0D'?"},
		{Console::Snes, "DD6-26DAD", FormKind::Bad,
			"a dash stands only after the fourth letter of a SNES code; did you mean 'DD62-6DAD'?"},
		{Console::Snes, "DD62-6DA", FormKind::Bad, "a SNES code has 8 letters, not 7"},
		{Console::GameBoy, "FAO-999-4C1", FormKind::Bad,
			"'O' (position 3) is not a Game Boy code letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D "
			"E F; "
			"did you mean 'FA0-999-4C1'?"},
		{Console::GameGear, "FA0 999", FormKind::Bad,
			"a blank (position 4) is not a Game Gear code letter; they are "
			"0 1 2 3 4 5 6 7 8 9 A B C D E F; did you mean 'FA0-999'?"},
		{Console::GameBoy, "FA0-9I9-4CL", FormKind::Bad,
			"'I' (position 5) is not a Game Boy code letter; they are 0 1 2 3 4 5 6 7 8 9 A B C D "
			"E F; "
			"did you mean 'FA0-919-4C1'?"},
		{Console::GameBoy, "FA09-99", FormKind::Bad,
			"a dash stands only after the third and the sixth letter of a Game Boy code; "
			"did you mean 'FA0-999'?"},
		{Console::GameBoy, "FA0-99", FormKind::Bad, "a Game Boy code has 6 or 9 letters, not 5"},
		{Console::Nes, "SXIOPB", FormKind::Bad,
			"'B' (position 6) is not a NES code letter; they are A P Z L G I T Y E O X U K S V N"},
		{Console::Nes, "SXI-OPO", FormKind::Bad,
			"a NES code has no dashes; did you mean 'SXIOPO'?"},
		{Console::Nes, "SXIOPOO", FormKind::Bad, "a NES code has 6 or 8 letters, not 7"},
		{Console::Genesis, "RFAA-A6VO", FormKind::Bad,
			"'O' (position 8) is not a Genesis code letter; they are A B C D E F G H J K L M N P R "
			"S "
			"T V W X Y Z 0 1 2 3 4 5 6 7 8 9; did you mean 'RFAA-A6V0'?"},
		{Console::GameGear, "01A-2B3", FormKind::Bad,
			"its sixth letter '3' gives an address above BFFF; Game Gear addresses are 0000-BFFF"},
		{Console::GameBoy, "8000:01", FormKind::Bad,
			"address 8000 is above 7FFF; Game Boy addresses are 0000-7FFF"},
		{Console::GameGear, "C000:01", FormKind::Bad,
			"address C000 is above BFFF; Game Gear addresses are 0000-BFFF"},
		{Console::Snes, "7E0DBE:O9", FormKind::Bad,
			"'O' (position 8) is not a hexadecimal digit; did you mean '7E0DBE:09'?"},
		{Console::Nes, "8I23:45", FormKind::Bad,
			"'I' (position 2) is not a hexadecimal digit; did you mean '8123:45'?"},
		{Console::Snes, "7E0DB:09", FormKind::Bad,
			"the address has 5 digits; a SNES patch is AAAAAA:VV"},
		{Console::Snes, "7E0DBE?00:09", FormKind::Bad,
			"a SNES patch has no compare value; it is AAAAAA:VV"},
		{Console::Genesis, "0852AC:48", FormKind::Bad,
			"the value has 2 digits; a Genesis patch is AAAAAA:VVVV"},
		{Console::Nes, "8123?0:45", FormKind::Bad,
			"the compare value has 1 digit; a NES patch is AAAA:VV or AAAA?CC:VV"},
		{Console::Nes, "8123:45:67", FormKind::Bad, "':' (position 8) is not a hexadecimal digit"},
		{Console::Nes, "", FormKind::Bad, "there is no code"},
	});
}

// Reading keeps a form's letters and digits in buffers of the longest good form; what does not
// fit is still counted for the reason.
// A reader that knows which it wants reads eight SNES letters without a dash as that; any other
// text as ReadPrintedForm does.
TEST(PrintedForms, ReadsAnAmbiguousPartAsTheReaderMeansIt)
{
	// Here "meant" is what the caller asks for and "kind" is what it gets; they differ when the
	// text itself leaves no doubt.
	struct Meant {
		const char* text;
		FormKind meant;
		FormKind kind;
		const char* expected;
	};
	// Only eight hexadecimal digits without a dash follow the caller's wish: c5ae1d6d becomes the
	// code C5AE1D6D or the patch C5AE1D:6D. A dash or a colon settles the form, so C5AE-1D6D stays
	// a code even when a patch is meant.
	const Meant cases[] = {
		{"c5ae1d6d", FormKind::Code, FormKind::Code, "C5AE1D6D"},
		{"c5ae1d6d", FormKind::Patch, FormKind::Patch, "C5AE1D:6D"},
		{"80C1F2A7", FormKind::Patch, FormKind::Patch, "80C1F2:A7"},
		{"C5AE-1D6D", FormKind::Patch, FormKind::Code, "C5AE1D6D"},
		{"80C1F2:A7", FormKind::Code, FormKind::Patch, "80C1F2:A7"},
		// No form at all, whatever is meant: the reason ReadPrintedForm gives.
		{"80C1F2AG", FormKind::Patch, FormKind::Bad,
			"'G' (position 8) is not a SNES code letter; they are D F 4 7 0 9 1 5 6 B C 8 A 2 3 E"},
	};
	for (const Meant& c : cases) {
		SCOPED_TRACE(c.text);
		const PrintedForm form = ReadPrintedFormAs(Console::Snes, c.text, c.meant);
		EXPECT_EQ(form.kind, c.kind);
		EXPECT_EQ(Described(form), c.expected);
	}
}

// Each text is longer than the longest form of its console, and the reason must still give its
// full length: 16 letters, or 8 digits where 2, 4 or 6 belong. A reader that stopped counting at
// the end of its buffer would report too small a number. For 00A-17B-C49-00A the length is the
// reason given, not the third dash.
TEST(PrintedForms, CountsWhatIsLongerThanAnyForm)
{
	ExpectReadings({
		{Console::Snes, "dd626dadDD626DAD", FormKind::Bad, "a SNES code has 8 letters, not 16"},
		{Console::GameBoy, "00A-17B-C49-00A", FormKind::Bad,
			"a Game Boy code has 6 or 9 letters, not 12"},
		{Console::Snes, "7E0DBE12:09", FormKind::Bad,
			"the address has 8 digits; a SNES patch is AAAAAA:VV"},
		{Console::Nes, "8123?0A0A0A0A:45", FormKind::Bad,
			"the compare value has 8 digits; a NES patch is AAAA:VV or AAAA?CC:VV"},
		{Console::Genesis, "0852AC:48714871", FormKind::Bad,
			"the value has 8 digits; a Genesis patch is AAAAAA:VVVV"},
	});
}

// Goes the opposite way from reading: bare letters and digits in, the usual grouping out. SNES and
// Genesis codes get a dash after the fourth letter, Game Boy and Game Gear codes one after every
// third, and NES codes none.
TEST(PrintedForms, PrintsCodesAndPatchesAsCodeListsDo)
{
	EXPECT_EQ(PrintedCode(Console::Nes, "AEKPTZGE"), "AEKPTZGE");
	EXPECT_EQ(PrintedCode(Console::Snes, "DD626DAD"), "DD62-6DAD");
	EXPECT_EQ(PrintedCode(Console::Genesis, "RFAAA6VR"), "RFAA-A6VR");
	EXPECT_EQ(PrintedCode(Console::GameBoy, "00A17B"), "00A-17B");
	EXPECT_EQ(PrintedCode(Console::GameGear, "00A17BC49"), "00A-17B-C49");
	// A NES address is printed with its top bit set, as cartridge ROM starts at 8000: 0123 becomes
	// 8123, while F123 has the bit already and stays. The Game Boy's 0123 below is left alone,
	// since its ROM starts at 0000.
	EXPECT_EQ(PrintedPatch(Console::Nes, "0123", "", "45"), "8123:45");
	// An empty compare value leaves out the question mark as well; 0A here puts both between the
	// address and the colon.
	EXPECT_EQ(PrintedPatch(Console::Nes, "F123", "0A", "45"), "F123?0A:45");
	EXPECT_EQ(PrintedPatch(Console::GameBoy, "0123", "0A", "45"), "0123?0A:45");
	EXPECT_EQ(PrintedPatch(Console::Genesis, "0852AC", "", "4871"), "0852AC:4871");
}

}  // namespace
