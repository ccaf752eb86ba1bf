// SPDX-License-Identifier: MIT
/* zandor.h as a C program uses it: a table of codes per console through zandor_decode,
   zandor_encode and zandor_convert, items through zandor_identify, a cheat file read and
   written, every error with its
   message, and buffers that are never written past their size. Built with the C compiler alone against the installed zandor-c. */
#include <zandor/zandor.h>

#include <stdio.h>
#include <string.h>

// Runs the library's C interface through tables of good and bad input and through calls with null
// arguments or short buffers. The check functions report each mismatch through fail, which counts
// it here and lets the run go on, and main turns the count into the exit status. The tables give
// the expected result beside the input, so most new cases need only a new row. The checks share no
// state but this count and can run in any order.
static int failures;

// Prints and counts but does not stop, so one run shows as many problems as it can. The text and
// detail must not be null, since both are printed with %s.
static void fail(const char* what, const char* text, const char* detail)
{
	fprintf(stderr, "FAILED: %s '%s': %s\n", what, text, detail);
	failures++;
}

struct good_code {
	const char* console;
	const char* given; /* as a code list prints it, any case */
	// Both the expected result of decoding given and the input for encoding; a compare of -1 means
	// that there is none.
	zandor_patch patch;
	const char* code; /* printed */
	const char* printed_patch;
};

// The rows cover lower case, missing dashes and surrounding blanks, each of which must print in
// the one standard form. In the gb and gg rows the sixth digit is the top address digit with its
// bits inverted: B gives 4, C gives 3 and 5 gives A, so 34B-CD5-A22 has address ABCD, value 34 and
// compare 12.
static const struct good_code good_codes[] = {
	{"nes", "SXIOPO", {0x91D9, -1, 0xAD}, "SXIOPO", "91D9:AD"},
	{"nes", "aekptzge", {0x92C6, 0x04, 0x08}, "AEKPTZGE", "92C6?04:08"},
	{"nes", " TILPGZ\t", {0x9234, -1, 0x56}, "TILPGZ", "9234:56"},
	{"snes", "c5ae-1d6d", {0x80C1F2, -1, 0xA7}, "C5AE-1D6D", "80C1F2:A7"},
	{"snes", "DD62-6DAD", {0x0082D3, -1, 0x00}, "DD62-6DAD", "0082D3:00"},
	{"genesis", "RFAA-A6VR", {0x00402E, -1, 0x4E71}, "RFAA-A6VR", "00402E:4E71"},
	{"genesis", "xj4bft40", {0x123456, -1, 0x789A}, "XJ4B-FT40", "123456:789A"},
	{"gb", "00A-17B", {0x4A17, -1, 0x00}, "00A-17B", "4A17:00"},
	{"gb", "00a17bc49", {0x4A17, 0xC8, 0x00}, "00A-17B-C49", "4A17?C8:00"},
	{"gg", "00A-17C", {0x3A17, -1, 0x00}, "00A-17C", "3A17:00"},
	{"gg", "34B-CD5-A22", {0xABCD, 0x12, 0x34}, "34B-CD5-A22", "ABCD?12:34"},
};

/* A buffer with guard bytes after size, to see that nothing is written past it. */
#define GUARD 0x5A
// Must be no less than ZANDOR_TEXT_SIZE, because check_sizes passes sizes up to that value for
// buffers of ROOM bytes.
#define ROOM 64

// Expects a buffer of ROOM bytes that was filled with GUARD before the call under test. With size
// 0 it checks the whole buffer, so a call that was given no room may not write even a NUL.
static int guard_intact(const char* buffer, size_t size)
{
	size_t i;
	for (i = size; i < ROOM; i++) {
		if ((unsigned char)buffer[i] != GUARD)
			return 0;
	}
	return 1;
}

// Also checks that the console's name leads back to the same name. A name that is refused is
// reported, and the caller goes on with ZANDOR_NES, so the rest of its row may fail as well.
static zandor_console console_of(const char* name)
{
	zandor_console console = ZANDOR_NES;
	if (zandor_console_from_name(name, &console) != ZANDOR_OK)
		fail("console_from_name", name, "refused");
	else if (strcmp(zandor_console_name(console), name) != 0)
		fail("console_name", name, zandor_console_name(console));
	return console;
}

// Takes each row through both directions: the code to its patch, the patch to its printed code,
// the printed patch back to an address, and both printed forms at once through zandor_convert.
static void check_good_codes(void)
{
	size_t i;
	for (i = 0; i < sizeof good_codes / sizeof good_codes[0]; i++) {
		const struct good_code* row = &good_codes[i];
		zandor_console console = console_of(row->console);
		zandor_patch patch = {0, 0, 0};
		char code[ZANDOR_TEXT_SIZE];
		char printed[ZANDOR_TEXT_SIZE];
		if (zandor_decode(console, row->given, &patch) != ZANDOR_OK)
			fail("decode", row->given, "refused");
		else if (patch.address != row->patch.address || patch.compare != row->patch.compare ||
			patch.value != row->patch.value)
			fail("decode", row->given, "another patch");
		// Encodes the patch from the table, not the one just decoded, so a decoding error does not
		// show up a second time here.
		if (zandor_encode(console, &row->patch, code, sizeof code) != ZANDOR_OK ||
			strcmp(code, row->code) != 0)
			fail("encode", row->code, code);
		// The decoder takes the written patch as well as the code. Only the address is compared,
		// as the other fields were checked with the code above.
		if (zandor_decode(console, row->printed_patch, &patch) != ZANDOR_OK ||
			patch.address != row->patch.address)
			fail("decode of the patch", row->printed_patch, "refused or another patch");
		if (zandor_convert(console, row->given, code, sizeof code, printed, sizeof printed) !=
				ZANDOR_OK ||
			strcmp(code, row->code) != 0 || strcmp(printed, row->printed_patch) != 0)
			fail("convert", row->given, printed);
		if (zandor_print_patch(console, &row->patch, printed, sizeof printed) != ZANDOR_OK ||
			strcmp(printed, row->printed_patch) != 0)
			fail("print_patch", row->printed_patch, printed);
	}
}

// A text that must be refused, with the error that zandor_decode, zandor_convert and
// zandor_explain must agree on.
struct bad_text {
	zandor_console console;
	const char* text;
	int error;
	const char* message; /* the command's, or zandor_error_message's where it has none */
};

// The rows run from a wrong letter and an empty text to addresses that are out of range or in RAM.
// DD626DAD is refused because its eight characters fit both a code and a patch without its colon.
// The last two rows use console numbers outside the five, for which the message is the general one
// for bad arguments.
static const struct bad_text bad_texts[] = {
	{ZANDOR_NES, "SXIOPB", ZANDOR_ERROR_FORM,
		"'SXIOPB': 'B' (position 6) is not a NES code letter; they are A P Z L G I T Y E O X U K "
		"S V N"},
	{ZANDOR_NES, "", ZANDOR_ERROR_FORM, "'': there is no code"},
	{ZANDOR_GB, "8000:00", ZANDOR_ERROR_FORM,
		"'8000:00': address 8000 is above 7FFF; Game Boy addresses are 0000-7FFF"},
	{ZANDOR_SNES, "DD626DAD", ZANDOR_ERROR_AMBIGUOUS,
		"'DD626DAD': write DD62-6DAD for the Game Genie code, or DD626D:AD for the patch"},
	{ZANDOR_NES, "0075:09", ZANDOR_ERROR_NOT_ROM,
		"'0075:09': 0075 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie code "
		"only "
		"patches ROM at 8000-FFFF"},
	{ZANDOR_SNES, "7e0dbe:09", ZANDOR_ERROR_NOT_ROM,
		"'7e0dbe:09': 7E0DBE is work RAM (a raw write, as a Pro Action Replay makes); a Game Genie "
		"code only patches ROM outside 7E0000-7FFFFF and 0000-5FFF of banks 00-3F and 80-BF"},
	{(zandor_console)5, "SXIOPO", ZANDOR_ERROR_ARGUMENT,
		"a null pointer, or a console that is not one of the five"},
	{(zandor_console)-1, "SXIOPO", ZANDOR_ERROR_ARGUMENT,
		"a null pointer, or a console that is not one of the five"},
};

static void check_bad_texts(void)
{
	size_t i;
	for (i = 0; i < sizeof bad_texts / sizeof bad_texts[0]; i++) {
		const struct bad_text* row = &bad_texts[i];
		zandor_patch patch = {1, 2, 3};
		char code[ZANDOR_TEXT_SIZE];
		char printed[ZANDOR_TEXT_SIZE];
		char message[256] = "";
		if (zandor_decode(row->console, row->text, &patch) != row->error)
			fail("decode", row->text, "another error");
		// Both buffers start uninitialized, so zandor_convert itself has to leave empty texts in
		// them when it refuses the input.
		if (zandor_convert(row->console, row->text, code, sizeof code, printed, sizeof printed) !=
				row->error ||
			code[0] != '\0' || printed[0] != '\0')
			fail("convert", row->text, "another error, or a result left");
		// zandor_explain returns the error it explains, not ZANDOR_OK, even though it has written
		// a message.
		if (zandor_explain(row->console, row->text, message, sizeof message) != row->error)
			fail("explain", row->text, "another error");
		if (strcmp(message, row->message) != 0)
			fail("explain", row->text, message);
	}
}

// A patch that zandor_encode must refuse. The message is what zandor_explain says about the same
// patch once printed, or NULL if the row is to be checked with zandor_encode alone.
struct bad_patch {
	zandor_console console;
	zandor_patch patch;
	int error;
	const char* message;
};

// The fields of zandor_patch can hold numbers that the console's format cannot: 1AD needs three
// digits where a NES value has two, and 100 is too long for a Game Boy compare value. A compare of
// -2 is an argument error, because -1 is the only negative number with a meaning.
static const struct bad_patch bad_patches[] = {
	{ZANDOR_NES, {0x6075, -1, 0x09}, ZANDOR_ERROR_NOT_ROM,
		"'6075:09': 6075 is save RAM (a raw write, as a Pro Action Replay makes); a Game Genie "
		"code "
		"only patches ROM at 8000-FFFF; did you mean 'E075:09'?"},
	{ZANDOR_GENESIS, {0xFF0000, -1, 0x0009}, ZANDOR_ERROR_NOT_ROM,
		"'FF0000:0009': FF0000 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie "
		"code only patches ROM at 000000-3FFFFF"},
	{ZANDOR_NES, {0x91D9, -1, 0x1AD}, ZANDOR_ERROR_FORM,
		"'91D9:1AD': the value has 3 digits; a NES patch is AAAA:VV or AAAA?CC:VV"},
	{ZANDOR_SNES, {0x7E0DBE, 0x04, 0x09}, ZANDOR_ERROR_FORM,
		"'7E0DBE?04:09': a SNES patch has no compare value; it is AAAAAA:VV"},
	{ZANDOR_GENESIS, {0x1000000, -1, 0x4E71}, ZANDOR_ERROR_FORM,
		"'1000000:4E71': the address has 7 digits; a Genesis patch is AAAAAA:VVVV"},
	{ZANDOR_GG, {0xC000, -1, 0x00}, ZANDOR_ERROR_FORM,
		"'C000:00': address C000 is above BFFF; Game Gear addresses are 0000-BFFF"},
	{ZANDOR_GB, {0x4A17, 0x100, 0x00}, ZANDOR_ERROR_FORM,
		"'4A17?100:00': the compare value has 3 digits; a Game Boy patch is AAAA:VV or AAAA?CC:VV"},
	{ZANDOR_GB, {0x4A17, -2, 0x00}, ZANDOR_ERROR_ARGUMENT, NULL},
};

// Goes from numbers to text: a patch that zandor_encode refuses is printed, and the printed form
// must then be refused by zandor_explain with the same error.
static void check_bad_patches(void)
{
	size_t i;
	for (i = 0; i < sizeof bad_patches / sizeof bad_patches[0]; i++) {
		const struct bad_patch* row = &bad_patches[i];
		char code[ZANDOR_TEXT_SIZE];
		char printed[32];
		char message[256];
		if (zandor_encode(row->console, &row->patch, code, sizeof code) != row->error)
			fail("encode", row->message ? row->message : "(argument)", "another error");
		// The row with compare -2 ends here, as there is no message to compare.
		if (row->message == NULL)
			continue;
		// Printing succeeds even for a patch that cannot be encoded, such as 91D9:1AD, so that the
		// message can quote it.
		if (zandor_print_patch(row->console, &row->patch, printed, sizeof printed) != ZANDOR_OK)
			fail("print_patch", row->message, "refused");
		if (zandor_explain(row->console, printed, message, sizeof message) != row->error ||
			strcmp(message, row->message) != 0)
			fail("explain", printed, message);
	}
}

// An item together with the number of readings expected and the first of them; the order of
// readings is therefore part of what is checked.
struct identified {
	const char* item;
	int console; /* -1: every console */
	size_t count;
	zandor_reading first; /* the first reading, of those the item has */
	const char* device;   /* the first reading's device, by name */
};

// 7E0DBE09 has three readings when no console is given, and the SNES code comes first. The last
// row has a reading that is recognized but not decoded: its decoded flag is 0, its patch all zero
// and its printed text empty.
static const struct identified identified_items[] = {
	{"SXIOPO", ZANDOR_NES, 1,
		{ZANDOR_NES, ZANDOR_GAME_GENIE, ZANDOR_ROM, 1, {0x91D9, -1, 0xAD}, "91D9:AD"},
		"game-genie"},
	{"7E0DBE09", -1, 3,
		{ZANDOR_SNES, ZANDOR_GAME_GENIE, ZANDOR_ROM, 1, {0x71460D, -1, 0x3F}, "71460D:3F"},
		"game-genie"},
	{"0075:09", ZANDOR_NES, 1,
		{ZANDOR_NES, ZANDOR_RAW, ZANDOR_RAM, 1, {0x0075, -1, 0x09}, "0075:09"}, "raw"},
	{"$12345678", ZANDOR_GB, 2, {ZANDOR_GB, ZANDOR_CODEBREAKER, ZANDOR_OTHER, 0, {0, 0, 0}, ""},
		"codebreaker"},
};

// Compares field by field, because memcmp would also look at padding bytes, whose content is
// unspecified.
static int same_reading(const zandor_reading* a, const zandor_reading* b)
{
	return a->console == b->console && a->device == b->device && a->where == b->where &&
		a->decoded == b->decoded && a->patch.address == b->patch.address &&
		a->patch.compare == b->patch.compare && a->patch.value == b->patch.value &&
		strcmp(a->printed, b->printed) == 0;
}

static void check_identify(void)
{
	size_t i;
	zandor_reading readings[ZANDOR_MOST_READINGS];
	// None of the expected counts is 99, so a first call that leaves count unwritten is noticed.
	size_t count = 99;
	for (i = 0; i < sizeof identified_items / sizeof identified_items[0]; i++) {
		const struct identified* row = &identified_items[i];
		// The later branches read readings[0], which is filled only if this call succeeded with
		// the expected count.
		if (zandor_identify(row->item, row->console, readings, ZANDOR_MOST_READINGS, &count) !=
				ZANDOR_OK ||
			count != row->count)
			fail("identify", row->item, "refused, or another count of readings");
		else if (!same_reading(&readings[0], &row->first))
			fail("identify", row->item, "another first reading");
		else if (strcmp(zandor_device_name(readings[0].device), row->device) != 0)
			fail("device_name", row->item, zandor_device_name(readings[0].device));
	}
	// With room for one reading the call must fail and still report all three, so that a caller
	// can learn the size it needs.
	if (zandor_identify("7E0DBE09", -1, readings, 1, &count) != ZANDOR_ERROR_SIZE || count != 3)
		fail("identify into one reading", "7E0DBE09", "not ZANDOR_ERROR_SIZE with the count");
	if (zandor_identify("XYZ", -1, readings, ZANDOR_MOST_READINGS, &count) !=
			ZANDOR_ERROR_NO_READING ||
		count != 0)
		fail("identify", "XYZ", "read");
	// Covers a console number that does not exist, a null array with a size of one, and a null
	// count.
	if (zandor_identify("SXIOPO", 5, readings, ZANDOR_MOST_READINGS, &count) !=
			ZANDOR_ERROR_ARGUMENT ||
		zandor_identify("SXIOPO", -1, NULL, 1, &count) != ZANDOR_ERROR_ARGUMENT ||
		zandor_identify("SXIOPO", -1, readings, 1, NULL) != ZANDOR_ERROR_ARGUMENT)
		fail("identify", "SXIOPO", "arguments not refused");
	// Numbers without a name must give NULL, not a text; the null tests come after the strcmp on a
	// name that must exist.
	if (strcmp(zandor_where_name(ZANDOR_RAM), "ram") != 0 ||
		zandor_device_name((zandor_device)8) != NULL || zandor_where_name((zandor_where)-1) != NULL)
		fail("where_name and device_name", "", "wrong names");
}

// The first description ends in a two-byte UTF-8 character and the second contains a real tab. A
// \x escape takes in all hex digits that follow it, so text added right after \xA9 must not begin
// with one.
static const char retroarch_file[] = "cheats = \"2\"\n"
									 "\n"
									 "cheat0_desc = \"Vies infinies \xC3\xA9\"\n"
									 "cheat0_code = \"SXIOPO+AEKPTZGE\"\n"
									 "cheat0_enable = \"true\"\n"
									 "cheat1_desc = \"Tab\there\"\n"
									 "cheat1_code = \"91D9:AD\"\n"
									 "cheat1_enable = \"false\"\n";

// The form between reading and writing: a first line with format and console, then one line per
// cheat with its enabled flag, description and parts, separated by tabs. The code joined by +
// becomes two parts, and the tab in the description becomes a backslash and a t, so that it does
// not end the field.
static const char retroarch_entries[] = "retroarch\tnes\n"
										"1\tVies infinies \xC3\xA9\tSXIOPO\tAEKPTZGE\n"
										"0\tTab\\there\t91D9:AD\n";

static void check_cheat_files(void)
{
	char entries[256];
	char bytes[512];
	char message[256];
	size_t length = 0;
	size_t entries_length = 0;
	// No format is named, so it has to be recognized from the bytes; the returned length does not
	// count the NUL.
	if (zandor_read_cheats(retroarch_file, strlen(retroarch_file), NULL, ZANDOR_NES, entries,
			sizeof entries, &entries_length, message, sizeof message) != ZANDOR_OK ||
		strcmp(entries, retroarch_entries) != 0 || entries_length != strlen(retroarch_entries))
		fail("read_cheats", "a RetroArch file", entries);
	// Ten bytes are too few, so the buffer must be left empty while length still gives the full
	// size found by the first call.
	if (zandor_read_cheats(retroarch_file, strlen(retroarch_file), "retroarch", ZANDOR_NES, entries,
			10, &length, message, sizeof message) != ZANDOR_ERROR_SIZE ||
		length != entries_length || entries[0] != '\0')
		fail("read_cheats into a short buffer", "a RetroArch file", "not ZANDOR_ERROR_SIZE");

	// The escaped tab is a real one again in the output. The length is checked before memcmp,
	// which therefore compares only bytes that were written, and a successful call can still leave
	// a note that starts with the entry it concerns.
	if (zandor_write_cheats(retroarch_entries, "list", bytes, sizeof bytes, &length, message,
			sizeof message) != ZANDOR_OK ||
		length != strlen("SXIOPO+AEKPTZGE\tVies infinies \xC3\xA9\n91D9:AD\tTab\there\n") ||
		memcmp(bytes, "SXIOPO+AEKPTZGE\tVies infinies \xC3\xA9\n91D9:AD\tTab\there\n", length) !=
			0 ||
		strncmp(message, "entry ", 6) != 0)
		fail("write_cheats", "a plain list", message);
	// Four bytes cannot hold the file; length must again tell how many would have been needed.
	if (zandor_write_cheats(retroarch_entries, NULL, bytes, 4, &length, message, sizeof message) !=
			ZANDOR_ERROR_SIZE ||
		length <= 4)
		fail("write_cheats into a short buffer", "retroarch", "not ZANDOR_ERROR_SIZE");

	// The 46 characters compared end with the first format's name, so formats added after it do
	// not break the check.
	if (zandor_read_cheats("x", 1, "zsnes", -1, entries, sizeof entries, &length, message,
			sizeof message) != ZANDOR_ERROR_CHEAT_FORMAT ||
		strncmp(message, "unknown format 'zsnes' (it is one of retroarch", 46) != 0)
		fail("read_cheats", "zsnes", message);
	// The 12 is the exact length of the cut-off text, since the bytes are passed with a length and
	// not up to a NUL.
	if (zandor_read_cheats("{\"Cheats\": [", 12, "mesen", -1, entries, sizeof entries, &length,
			message, sizeof message) != ZANDOR_ERROR_CHEAT_FILE ||
		strcmp(message, "not JSON") != 0)
		fail("read_cheats", "bad JSON", message);
	if (zandor_write_cheats("retroarch\tnes\n2\tx\n", NULL, bytes, sizeof bytes, &length, message,
			sizeof message) != ZANDOR_ERROR_CHEAT_FILE ||
		strcmp(message, "line 2: not ENABLED<tab>DESCRIPTION<tab>PART...") != 0)
		fail("write_cheats", "a bad entries' text", message);
	if (strncmp(zandor_cheat_formats(), "retroarch, ", 11) != 0)
		fail("cheat_formats", "", zandor_cheat_formats());
}

// The calls are joined by ||, so the first one that is not refused ends the chain and the report
// does not tell which it was; look for it in the order written.
static void check_null_arguments(void)
{
	zandor_console console;
	zandor_patch patch = {0x91D9, -1, 0xAD};
	char text[ZANDOR_TEXT_SIZE];
	if (zandor_console_from_name(NULL, &console) != ZANDOR_ERROR_ARGUMENT ||
		zandor_console_from_name("nes", NULL) != ZANDOR_ERROR_ARGUMENT ||
		zandor_decode(ZANDOR_NES, NULL, &patch) != ZANDOR_ERROR_ARGUMENT ||
		zandor_decode(ZANDOR_NES, "SXIOPO", NULL) != ZANDOR_ERROR_ARGUMENT ||
		zandor_encode(ZANDOR_NES, NULL, text, sizeof text) != ZANDOR_ERROR_ARGUMENT ||
		zandor_encode(ZANDOR_NES, &patch, NULL, sizeof text) != ZANDOR_ERROR_ARGUMENT ||
		zandor_convert(ZANDOR_NES, NULL, text, sizeof text, text, sizeof text) !=
			ZANDOR_ERROR_ARGUMENT ||
		zandor_print_patch(ZANDOR_NES, NULL, text, sizeof text) != ZANDOR_ERROR_ARGUMENT ||
		zandor_explain(ZANDOR_NES, "SXIOPO", NULL, 8) != ZANDOR_ERROR_ARGUMENT)
		fail("null arguments", "", "not refused");
	if (zandor_console_name((zandor_console)5) != NULL)
		fail("console_name", "5", "a name");
	// Names are matched by case, so "NES" is as unknown as "nintendo", and both give the error for
	// consoles, not the one for arguments.
	if (zandor_console_from_name("NES", &console) != ZANDOR_ERROR_CONSOLE ||
		zandor_console_from_name("nintendo", &console) != ZANDOR_ERROR_CONSOLE)
		fail("console_from_name", "nintendo", "not refused");
}

/* Every size from 0 up: a result that does not fit is ZANDOR_ERROR_SIZE, and no function writes
   past size. */
static void check_sizes(void)
{
	const zandor_patch patch = {0xABCD, 0x12, 0x34};
	// Only the beginning of the full message. It must have at least ZANDOR_TEXT_SIZE - 1
	// characters, as the last turn of the loop compares that many.
	const char* message_text = "'SXIOPB': 'B' (position 6) is not a NES code letter";
	size_t size;
	for (size = 0; size <= ZANDOR_TEXT_SIZE; size++) {
		char code[ROOM];
		char printed[ROOM];
		char message[ROOM];
		// The code has 11 characters and needs a twelfth byte for the NUL, so size 12 is the first
		// that fits.
		int fits = size > strlen("34B-CD5-A22");
		// Filled anew in each turn, because the calls of the turn before have overwritten part of
		// the guard bytes.
		memset(code, GUARD, sizeof code);
		memset(printed, GUARD, sizeof printed);
		memset(message, GUARD, sizeof message);
		// A code that does not fit is not cut: the buffer gets an empty text, or nothing at all
		// when size is 0.
		if (zandor_encode(ZANDOR_GG, &patch, code, size) !=
				(fits ? ZANDOR_OK : ZANDOR_ERROR_SIZE) ||
			!guard_intact(code, size) || (size > 0 && !fits && code[0] != '\0'))
			fail("encode into a short buffer", "34B-CD5-A22", "wrong error or written past size");
		// The buffer for the patch has its full room in every turn, so only the code's size
		// decides the result.
		if (zandor_convert(ZANDOR_GG, "34B-CD5-A22", code, size, printed, sizeof printed) !=
				(fits ? ZANDOR_OK : ZANDOR_ERROR_SIZE) ||
			!guard_intact(code, size))
			fail("convert into a short buffer", "34B-CD5-A22", "wrong error or written past size");
		// A message, unlike a code, is cut to size - 1 characters and a NUL, and the error stays
		// that of the text. With size 8 it must read 'SXIOP and nothing more.
		if (zandor_explain(ZANDOR_NES, "SXIOPB", message, size) != ZANDOR_ERROR_FORM ||
			!guard_intact(message, size) ||
			(size > 0 && (strlen(message) != size - 1 || strncmp(message, message_text, size - 1))))
			fail("explain into a short buffer", "SXIOPB", "not cut to size");
	}
}

static void check_messages(void)
{
	int error;
	// Runs from one below the first code to one past the last, so unknown numbers must have a
	// message too. A new error code after ZANDOR_ERROR_CHEAT_FILE means changing this bound and
	// the check for "unknown error" below.
	for (error = -1; error <= ZANDOR_ERROR_CHEAT_FILE + 1; error++) {
		const char* message = zandor_error_message(error);
		if (message == NULL || message[0] == '\0')
			fail("error_message", "", "NULL or empty");
	}
	if (strcmp(zandor_error_message(ZANDOR_ERROR_LIBRARY), "the library cannot convert it") != 0)
		fail("error_message", "ZANDOR_ERROR_LIBRARY", zandor_error_message(ZANDOR_ERROR_LIBRARY));
	if (strcmp(zandor_error_message(ZANDOR_ERROR_CHEAT_FILE + 1), "unknown error") != 0)
		fail("error_message", "beyond the last", zandor_error_message(ZANDOR_ERROR_CHEAT_FILE + 1));
}

// Builds the version from the header's three numbers and compares it with both the header's text
// and the library's own answer, so a header that does not belong to the linked library is noticed.
static void check_version(void)
{
	char expected[32];
	snprintf(expected, sizeof expected, "%d.%d.%d", ZANDOR_VERSION_MAJOR, ZANDOR_VERSION_MINOR,
		ZANDOR_VERSION_PATCH);
	if (strcmp(zandor_version(), expected) != 0 || strcmp(ZANDOR_VERSION_STRING, expected) != 0)
		fail("version", zandor_version(), expected);
}

int main(void)
{
	check_good_codes();
	check_bad_texts();
	check_bad_patches();
	check_identify();
	check_cheat_files();
	check_null_arguments();
	check_sizes();
	check_messages();
	check_version();
	if (failures == 0)
		printf("zandor %s: all good\n", zandor_version());
	// Returns 1 and not the count, since an exit status keeps only its low 8 bits and 256 failures
	// would look like success.
	return failures == 0 ? 0 : 1;
}
