// SPDX-License-Identifier: MIT
// Bad input in every format gives one line that says what is wrong, and never a crash.
#include <gtest/gtest.h>

#include <string>

#include "CheatFormats.h"
#include "MisterZip.h"

namespace {

// One bad input for one reader. The error is matched as a substring, so it may leave out the text
// around it, and the reason appears only in the trace of a failing check. The console stays unset
// unless the case gives one, as the mister cases do.
struct Malformed {
	std::string_view format;
	std::string bytes;
	std::string_view error;
	std::string_view reason;
	std::optional<Console> console = std::nullopt;  // given for a format that does not tell it
};

const std::string kLongLine =
	"cheats = 1\ncheat0_desc = \"" + std::string(10 * 1024 * 1024, 'x') + "\"\n";

// Bytes that hold zeros are built with an explicit length, since a plain literal would end at its
// first zero. The sameboy case of 100 bytes has a whole 8-byte header first, so only what follows
// is measured: 100 is not a multiple of 136.
const Malformed kMalformed[] = {
	{"retroarch", "cheat0_desc = \"x\"\n", "no 'cheats = N' line", "no count"},
	{"retroarch", "cheats = many\n", "line 1: 'cheats = many' is not a count",
		"a count that is no number"},
	{"retroarch", kLongLine, "line 2: the line is longer than 65536 characters",
		"a 10 MB description"},
	{"bsnes", "cheat\n  name: x\n!!!\n", "line 3: not a BML node", "a line that is no node"},
	{"snes9x", std::string(29, '\0'), "28-byte records, and 29 bytes are not",
		"a record size that does not divide"},
	{"fceux", "S91d9:ad:Fine\nnot a cheat\n", "line 2: not an FCEUX cheat line",
		"a line of another kind"},
	{"fceux", "S91d9:zz:Bad digits\n", "line 1: not an FCEUX cheat line",
		"digits that are not hexadecimal"},
	{"mesen", "{\"Cheats\": [", "not JSON", "cut short"},
	{"mesen", "[1, 2]", "no \"Cheats\" list", "JSON of another shape"},
	{"mesen", "{\"Cheats\": [{\"Type\": \"Bogus\"}]}",
		"cheat 1: its Type is none of Mesen's cheat types", "an unknown type"},
	{"mesen", "{\"Cheats\": [{\"Type\": \"PceRaw\"}]}",
		"cheat 1: a PceRaw cheat is for a console this does not convert", "a PC Engine cheat"},
	{"mesen", "{\"Cheats\": [{\"Description\": 5}]}", "cheat 1: its Description is not a text",
		"a number for a text"},
	{"mesen", "{\"Cheats\": [{\"Codes\": \"\xFF\"}]}", "not JSON", "a text that is not UTF-8"},
	{"nestopia", "<cheats><cheat>", "not XML", "cut short"},
	{"nestopia", "<codes/>", "no <cheats> element", "XML of another kind"},
	{"pat", "RFAA-A6VR\tLives\nMAYBE\n", "line 2: not a line of a .pat file",
		"a line that is no code or flag"},
	{"mgba", "# Lives\n" + std::string(70 * 1024, '0') + "\n",
		"line 2: the line is longer than 65536 characters", "a 70 KB code"},
	{"sameboy", "hCBS", "no 'SBCh' header", "a truncated header"},
	{"sameboy", std::string("hCBS\x80\0\0\0", 8), "records of 128 bytes; SameBoy's are 136",
		"another record size"},
	{"sameboy", std::string("hCBS\x88\0\0\0", 8) + std::string(100, 'x'),
		"136 bytes each, and 100 bytes are not", "a record size that does not divide"},
	{"mister", "PK\x03\x04 and no zip", "not a zip", "a zip cut short", Console::Nes},
	{"mister", WriteMisterZip({{"Bad.gg", std::string(10, 'x')}}),
		"'Bad.gg' is 10 bytes, not a whole number of 16-byte codes", "a zip with a bad entry",
		Console::Nes},
	{"mister", WriteMisterZip({{"Huge.gg", std::string(4096, 'x')}}),
		"'Huge.gg': 4096 bytes, more than the 2048 of 128 codes", "an entry larger than a cheat",
		Console::Nes},
	{"list", "SXIOPO " + std::string(10 * 1024 * 1024, 'x') + "\n", "line 1: the line is longer",
		"a 10 MB description"},
};

TEST(Malformed, EveryFormatSaysWhatIsWrongInOneLine)
{
	for (const Malformed& m : kMalformed) {
		SCOPED_TRACE(std::string(m.format) + ": " + std::string(m.reason));
		CheatFile file;
		// Set before the read, so that a mister case has its console and what fails is the zip
		// itself.
		file.console = m.console;
		std::string error;
		EXPECT_FALSE(CheatFormatNamed(m.format)->read(m.bytes, file, error));
		EXPECT_NE(error.find(m.error), std::string::npos) << error;
		// A reader that passes on a library's message of several lines fails here, even if the
		// wanted text is in it.
		EXPECT_EQ(error.find('\n'), std::string::npos) << error;
	}
}

}  // namespace
