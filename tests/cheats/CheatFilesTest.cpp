// SPDX-License-Identifier: MIT
// Every format's reader and writer: files written as each emulator writes them come back byte for
// byte, and read, rewritten and read again they keep every description, flag and effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheatFormats.h"
#include "MisterZip.h"
#include "PartEffect.h"

namespace {

// A SameBoy record: address and bank low byte first, value, old value, its use, the flag, and the
// description in 128 bytes.
std::string SameBoyRecord(uint16_t address, uint16_t bank, uint8_t value, uint8_t old, bool useOld,
	bool enabled, std::string description)
{
	std::string record = {static_cast<char>(address & 0xFF), static_cast<char>(address >> 8),
		static_cast<char>(bank & 0xFF), static_cast<char>(bank >> 8), static_cast<char>(value),
		static_cast<char>(old), static_cast<char>(useOld), static_cast<char>(enabled)};
	description.resize(128, '\0');
	return record + description;
}

// A MiSTer code: flags (bit 0: compare), address, compare, value, each four bytes low first.
std::string MisterCode(uint32_t flags, uint32_t address, uint32_t compare, uint32_t value)
{
	std::string code;
	for (uint32_t number : {flags, address, compare, value}) {
		for (int i = 0; i < 4; i++)
			code += static_cast<char>((number >> (8 * i)) & 0xFF);
	}
	return code;
}

struct Fixture {
	std::string_view format;
	Console console;
	std::string bytes;
};

// bsnes and Snes9x write their cheats alike, with the codes decoded.
const std::string kBml = "cheat\n"
						 "  name: Vies infinies \xC3\xA9\n"
						 "  code: 7e0dbe=09+c2e36a=cc?a7\n"
						 "  enable\n"
						 "\n"
						 "cheat\n"
						 "  name: Off\n"
						 "  code: 80c1f2=a7\n"
						 "\n";

// Each written as its emulator writes it, with a cheat of several parts, a disabled one and a
// description that is not ASCII.
const std::vector<Fixture> kFixtures = {
	{"retroarch", Console::Nes,
		"cheats = \"3\"\n"
		"\n"
		"cheat0_desc = \"Vies infinies \xC3\xA9\"\n"
		"cheat0_code = \"SXIOPO+AEKPTZGE\"\n"
		"cheat0_enable = \"true\"\n"
		"cheat1_desc = \"Address cheat\"\n"
		"cheat1_code = \"\"\n"
		"cheat1_enable = \"false\"\n"
		"cheat1_handler = \"1\"\n"
		"cheat1_address = \"117\"\n"
		"cheat1_value = \"9\"\n"
		"cheat1_memory_search_size = \"3\"\n"
		"# written by an older tool\n"
		"cheat2desc = \"Old keys\"\n"
		"cheat2code = \"0075:09\"\n"
		"cheat2enable = \"1\"\n"},
	{"bsnes", Console::Snes, kBml},
	{"snes9x", Console::Snes, kBml},
	{"fceux", Console::Nes,
		"S91d9:ad:Vies infinies \xC3\xA9\n"
		"SC:92c6:08:04:Off with compare\n"
		"0075:09:RAM write\n"},
	{"mesen", Console::Nes,
		"{\n"
		"  \"Cheats\": [\n"
		"    {\n"
		"      \"Description\": \"Vies infinies \xC3\xA9\",\n"
		"      \"Type\": \"NesGameGenie\",\n"
		"      \"Enabled\": true,\n"
		"      \"Codes\": \"SXIOPO\\nAEKPTZGE\"\n"
		"    },\n"
		"    {\n"
		"      \"Description\": \"Custom\",\n"
		"      \"Type\": \"NesCustom\",\n"
		"      \"Enabled\": false,\n"
		"      \"Codes\": \"0075:09\\n92C6:08:04\"\n"
		"    }\n"
		"  ]\n"
		"}"},
	{"nestopia", Console::Nes,
		"<?xml version=\"1.0\"?>\n"
		"<cheats version=\"1.0\">\n"
		"\t<cheat enabled=\"1\" game=\"0x3337EC46\">\n"
		"\t\t<genie>SXIOPO</genie>\n"
		"\t\t<address>0x91D9</address>\n"
		"\t\t<value>0xAD</value>\n"
		"\t\t<description>Vies infinies \xC3\xA9</description>\n"
		"\t</cheat>\n"
		"\t<cheat enabled=\"0\">\n"
		"\t\t<address>0x0075</address>\n"
		"\t\t<value>0x09</value>\n"
		"\t\t<compare>0x04</compare>\n"
		"\t\t<description>RAM &amp; compare</description>\n"
		"\t</cheat>\n"
		"</cheats>\n"},
	{"mgba", Console::GameBoy,
		"!GSAv1\n"
		"# Vies infinies \xC3\xA9\n"
		"01FF0AC1\n"
		"01FF0BC1\n"
		"!disabled\n"
		"# Off\n"
		"00A-17B-C49\n"},
	{"pat", Console::Genesis,
		"RFAA-A6VR\tVies infinies \xC3\xA9\n"
		"ON\n"
		"FF0000:0009\tRAM write\n"
		"OFF\n"},
	{"sameboy", Console::GameBoy,
		std::string("hCBS\x88\0\0\0", 8) +
			SameBoyRecord(0x0150, 0xFFFF, 0x3E, 0x00, false, true, "Vies infinies \xC3\xA9") +
			SameBoyRecord(0xC0A0, 0x0001, 0x09, 0x04, true, false, "RAM in bank 1")},
	// Zipped with the library's zip writing, which the file's bytes do not depend on otherwise.
	{"mister", Console::Nes,
		WriteMisterZip({{"Off with compare.gg", MisterCode(1, 0x92C6, 0x04, 0x08)},
			{"Vies infinies \xC3\xA9.gg",
				MisterCode(0, 0x91D9, 0, 0xAD) + MisterCode(0, 0x8075, 0, 0x09)}})},
	{"list", Console::Genesis,
		"# Genesis codes\n"
		"RFAA-A6VR+AJBA-AA2T\tVies infinies \xC3\xA9\n"
		"\n"
		"FF0000:0009 RAM write\n"},
};

const CheatFormatInfo& Format(std::string_view name)
{
	const CheatFormatInfo* info = CheatFormatNamed(name);
	EXPECT_NE(info, nullptr) << name;
	return *info;
}

CheatFile Read(const CheatFormatInfo& format, std::string_view bytes, Console console)
{
	CheatFile file;
	file.console = console;
	std::string error;
	EXPECT_TRUE(format.read(bytes, file, error)) << format.name << ": " << error;
	return file;
}

std::string Written(const CheatFormatInfo& format, const CheatFile& file,
	std::vector<CheatLoss>& losses)
{
	std::string out;
	format.write(file, out, losses);
	return out;
}

// What an entry is and does: its description, flag, and each part's effect (a part without one
// as written).
std::string Meaning(Console console, const CheatEntry& entry)
{
	std::string meaning = entry.description + (entry.enabled ? " [on]" : " [off]");
	for (const std::string& part : entry.parts) {
		std::optional<PartEffect> effect = EffectOfPart(console, part);
		meaning += " " + (effect ? PrintedEffect(console, *effect) : part);
	}
	return meaning;
}

std::vector<std::string> Meanings(const CheatFile& file)
{
	std::vector<std::string> meanings;
	for (const CheatEntry& entry : file.entries)
		meanings.push_back(Meaning(*file.console, entry));
	return meanings;
}

TEST(CheatFiles, UnchangedFilesAreWrittenBackByteForByte)
{
	for (const Fixture& fixture : kFixtures) {
		SCOPED_TRACE(fixture.format);
		const CheatFormatInfo& format = Format(fixture.format);
		std::vector<CheatLoss> losses;
		CheatFile file = Read(format, fixture.bytes, fixture.console);
		EXPECT_EQ(Written(format, file, losses), fixture.bytes);
		EXPECT_TRUE(losses.empty());
	}
}

TEST(CheatFiles, AByteOrderMarkIsSetAsideAndPutBack)
{
	for (const Fixture& fixture : kFixtures) {
		SCOPED_TRACE(fixture.format);
		const CheatFormatInfo& format = Format(fixture.format);
		std::string marked = "\xEF\xBB\xBF" + fixture.bytes;
		EXPECT_EQ(RecognisedCheatFormat(marked), RecognisedCheatFormat(fixture.bytes));
		std::vector<CheatLoss> losses;
		CheatFile file = Read(format, marked, fixture.console);
		EXPECT_EQ(Written(format, file, losses), marked);
		EXPECT_EQ(Meanings(file), Meanings(Read(format, fixture.bytes, fixture.console)));
	}
}

TEST(CheatFiles, RewrittenEntriesKeepTheirMeaning)
{
	for (const Fixture& fixture : kFixtures) {
		SCOPED_TRACE(fixture.format);
		const CheatFormatInfo& format = Format(fixture.format);
		CheatFile file = Read(format, fixture.bytes, fixture.console);
		ASSERT_GE(file.entries.size(), 2u);
		for (CheatEntry& entry : file.entries)
			entry.Edited();
		std::vector<CheatLoss> losses;
		std::string written = Written(format, file, losses);
		CheatFile again = Read(format, written, fixture.console);
		EXPECT_EQ(Meanings(again), Meanings(file)) << written;
		EXPECT_TRUE(losses.empty()) << losses.front().message;
	}
}

TEST(CheatFiles, EachFixtureIsRecognisedAsItsFormat)
{
	for (const Fixture& fixture : kFixtures) {
		// BML is read as bsnes reads it, which takes everything Snes9x writes.
		std::string_view expected = fixture.format == "snes9x" ? "bsnes" : fixture.format;
		const CheatFormatInfo* recognised = RecognisedCheatFormat(fixture.bytes);
		ASSERT_NE(recognised, nullptr) << fixture.format;
		EXPECT_EQ(recognised->name, expected);
	}
}

TEST(CheatFiles, AnEditedEntryChangesOnlyItsOwnLines)
{
	const Fixture& fixture = kFixtures.front();
	const CheatFormatInfo& format = Format(fixture.format);
	CheatFile file = Read(format, fixture.bytes, fixture.console);
	file.entries[0].enabled = false;
	file.entries[0].Edited();
	std::vector<CheatLoss> losses;
	std::string written = Written(format, file, losses);
	std::string expected = fixture.bytes;
	expected.replace(expected.find("cheat0_enable = \"true\""), 22, "cheat0_enable = \"false\"");
	EXPECT_EQ(written, expected);
}

}  // namespace
