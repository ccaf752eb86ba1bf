// SPDX-License-Identifier: MIT
#include "Readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryMap.h"

namespace {

// One reading as the identify command prints it: "CONSOLE DEVICE WHERE PATCH".
std::string Described(const Reading& reading)
{
	// The patch is read only when decoded is set; otherwise a dash stands in its place, so the NES
	// item "0075:XX" prints as "nes template other -".
	return std::string(ConsoleName(reading.console)) + " " +
		std::string(DeviceName(reading.device)) + " " + std::string(MemoryKindName(reading.where)) +
		" " + (reading.decoded ? std::string(reading.patch.View()) : "-");
}

// Turns the readings of an item into text in the order IdentifyItem() stored them, so that one
// vector comparison checks their number, order and content.
std::vector<std::string> ReadingsOf(std::string_view item, std::optional<Console> console)
{
	std::array<Reading, kMostReadings> readings;
	const size_t count = IdentifyItem(item, console, readings);
	// The count returned is of the readings found, not of those stored, so it could exceed the
	// array. That would mean kMostReadings is too small for this item.
	EXPECT_LE(count, readings.size());
	std::vector<std::string> described;
	for (size_t i = 0; i < count; i++)
		described.push_back(Described(readings[i]));
	return described;
}

// The expected readings are in order: an item with two devices fails if they come back swapped.
struct Row {
	Console console;
	const char* item;
	std::vector<std::string> readings;
};

TEST(Readings, ReadEachDeviceOfEachConsole)
{
	// The rows pin down the byte order of each device. For the Game Boy, "010249C1" holds the
	// value 02 and then the address with its low byte first, 49 C1, which gives C149:02. The Game
	// Gear's "00C0-AB09" has its address high byte first, giving C0AB:09. Case and, for some
	// devices, the dash make no difference: "00c0ab09" reads the same.
	const Row rows[] = {
		{Console::Nes, "SXIOPO", {"nes game-genie rom 91D9:AD"}},
		{Console::Nes, "tiupgxay", {"nes game-genie rom 9234?78:56"}},
		{Console::Nes, "0075:09", {"nes raw ram 0075:09"}},
		{Console::Nes, "6075:09", {"nes raw ram 6075:09"}},
		{Console::Nes, "2002:00", {"nes raw other 2002:00"}},
		{Console::Nes, "8075:09", {"nes raw rom 8075:09"}},
		{Console::Nes, "9234?78:56", {"nes raw rom 9234?78:56"}},
		{Console::Nes, "**OONGP*", {"nes template other -"}},
		{Console::Nes, "0075:XX", {"nes template other -"}},
		{Console::Snes, "C5AE-1D6D", {"snes game-genie rom 80C1F2:A7"}},
		{Console::Snes, "DBD8-9E88", {"snes game-genie ram 7E0DBE:09"}},
		// Eight digits without a dash: a Game Genie code and a Pro Action Replay code.
		{Console::Snes, "7E0DBE09",
			{"snes game-genie rom 71460D:3F", "snes pro-action-replay ram 7E0DBE:09"}},
		{Console::Snes, "7e0dbe:09", {"snes raw ram 7E0DBE:09"}},
		{Console::Snes, "001FFF:01", {"snes raw ram 001FFF:01"}},
		{Console::Snes, "802100:0F", {"snes raw other 802100:0F"}},
		{Console::Snes, "806000:EA", {"snes raw rom 806000:EA"}},
		{Console::Snes, "7E0DBE:XX", {"snes template other -"}},
		{Console::Snes, "##C4-A4AC", {"snes template other -"}},
		{Console::Genesis, "BEAS-8AAA", {"genesis game-genie ram FF0000:0009"}},
		{Console::Genesis, "RFAA-A6VR", {"genesis game-genie rom 00402E:4E71"}},
		{Console::Genesis, "FF0000:0009",
			{"genesis raw ram FF0000:0009", "genesis pro-action-replay ram FF0000:0009"}},
		{Console::Genesis, "3FFFFE:4E71",
			{"genesis raw rom 3FFFFE:4E71", "genesis pro-action-replay rom 3FFFFE:4E71"}},
		{Console::Genesis, "A10000:0000",
			{"genesis raw other A10000:0000", "genesis pro-action-replay other A10000:0000"}},
		{Console::GameBoy, "00A-17B-C49", {"gb game-genie rom 4A17?C8:00"}},
		{Console::GameBoy, "010249C1", {"gb gameshark ram C149:02"}},
		{Console::GameBoy, "91FF03D0", {"gb gameshark ram D003:FF"}},
		{Console::GameBoy, "C0A0:09", {"gb raw ram C0A0:09"}},
		{Console::GameBoy, "$0D2A106E", {"gb codebreaker other -", "gb xploder other -"}},
		{Console::GameBoy, "01??49C1", {"gb template other -"}},
		{Console::GameGear, "00C0-AB09", {"gg action-replay ram C0AB:09"}},
		{Console::GameGear, "00c0ab09", {"gg action-replay ram C0AB:09"}},
		{Console::GameGear, "3A5-1BF", {"gg game-genie rom 051B:3A"}},
		{Console::GameGear, "D000:01", {"gg raw ram D000:01"}},
	};
	for (const Row& row : rows) {
		// All rows share one EXPECT_EQ, so the trace is what tells which console and item failed.
		SCOPED_TRACE(std::string(ConsoleName(row.console)) + " '" + row.item + "'");
		EXPECT_EQ(ReadingsOf(row.item, row.console), row.readings);
	}
}

TEST(Readings, WithoutAConsoleEveryConsoleTheItemFits)
{
	// The spaces around the item are ignored. Its characters fit the codes of two consoles, but
	// the Genesis address 8EF903 lies above the ROM at 000000-3FFFFF, hence "other".
	EXPECT_EQ(ReadingsOf(" DD62-6DAD ", std::nullopt),
		(std::vector<std::string>{"snes game-genie rom 0082D3:00",
			"genesis game-genie other 8EF903:8118"}));
	// The same four-digit address is RAM on the NES and ROM on the other two. SNES and Genesis raw
	// codes have six address digits, so neither console appears.
	EXPECT_EQ(ReadingsOf("0075:09", std::nullopt),
		(std::vector<std::string>{"nes raw ram 0075:09", "gb raw rom 0075:09",
			"gg raw rom 0075:09"}));
}

TEST(Readings, AnItemOfNoDeviceHasNone)
{
	// Most of these are near misses: "0075:0" lacks a value digit, "7E0DBE0" and "$0D2A106" are
	// one digit short, and "C5AE--1D6D" has a dash too many. A reader that accepted a prefix or
	// skipped stray characters would fail here.
	for (const char* item : {"", "hello", "0075:0", "7E0DBE0", "$0D2A106", "SXIOPOSXIOPOSXIOPO",
			 "+", "0075:09:01", "C5AE--1D6D", "12345678901234567890"})
		EXPECT_EQ(ReadingsOf(item, std::nullopt), std::vector<std::string>()) << item;
}

TEST(Readings, AFullArrayStillCountsEveryReading)
{
	std::array<Reading, 1> one;
	// Three consoles fit but there is room for one reading: the first is stored, and the return
	// value still says three. Callers must therefore limit their loops to the size of their own
	// array.
	EXPECT_EQ(IdentifyItem("0075:09", std::nullopt, one), 3u);
	EXPECT_EQ(one[0].console, Console::Nes);
	// An empty span is allowed, which lets a caller count the readings without storing them.
	EXPECT_EQ(IdentifyItem("SXIOPO", Console::Nes, std::span<Reading>()), 1u);
}

TEST(Readings, DecodedFieldsHoldThePatch)
{
	std::array<Reading, kMostReadings> readings;
	// The assertion ends the test if no reading was found, before the fields of an unfilled one
	// are compared.
	ASSERT_EQ(IdentifyItem("TIUPGXAY", Console::Nes, readings), 1u);
	EXPECT_TRUE(readings[0].decoded);
	EXPECT_EQ(readings[0].address, 0x9234u);
	EXPECT_EQ(readings[0].compare, std::optional<uint8_t>(0x78));
	EXPECT_EQ(readings[0].value, 0x56u);
	// Index 1 is the Pro Action Replay reading, which follows the raw one. The first call filled
	// only index 0, so these fields come from this call.
	ASSERT_EQ(IdentifyItem("FF0000:0009", Console::Genesis, readings), 2u);
	EXPECT_EQ(readings[1].address, 0xFF0000u);
	EXPECT_EQ(readings[1].compare, std::nullopt);
	EXPECT_EQ(readings[1].value, 0x0009u);
}

TEST(Readings, DeviceNamesGoBothWays)
{
	for (Device device : AllDevices())
		EXPECT_EQ(DeviceNamed(DeviceName(device)), device);
	// The name has to match exactly: the device is "game-genie", and leaving out the dash finds
	// nothing.
	EXPECT_EQ(DeviceNamed("gamegenie"), std::nullopt);
}

// Walks the whole address space of each console, so a gap between two regions or an overlap fails.
// With exactly one match, a lookup can't depend on the order of the regions.
TEST(MemoryMap, EveryAddressIsInExactlyOneRegion)
{
	for (Console console : AllConsoles()) {
		SCOPED_TRACE(std::string(ConsoleName(console)));
		// Six address digits mean 256 banks of 0x10000 bytes, 16,777,216 addresses in all;
		// otherwise there is a single bank of 65,536.
		const uint32_t banks = FactsOf(console).patch.addressDigits == 6 ? 256 : 1;
		for (uint32_t address = 0; address < banks * 0x10000; address++) {
			int regions = 0;
			for (const MemoryRegion& region : FactsOf(console).memory) {
				const uint32_t bank = address >> 16;
				const uint32_t offset = address & 0xFFFF;
				// A region is a range of banks combined with a range of offsets, both ends
				// included, not one linear range. For 7E0DBE the bank is 7E and the offset 0DBE,
				// and both must fit. The result adds 0 or 1.
				regions += bank >= region.firstBank && bank <= region.lastBank &&
					offset >= region.first && offset <= region.last;
			}
			// FAIL() leaves the test at the first bad address, so a wrong region doesn't report
			// thousands of them.
			if (regions != 1)
				FAIL() << std::hex << address << " is in " << regions << " regions";
		}
	}
}

TEST(MemoryMap, SaysWhatAPatchOutsideRomIs)
{
	struct ReasonRow {
		Console console;
		const char* patch;
		const char* reason;
	};
	// A suggestion is the same patch with 8000 added to its address: 1234 becomes 9234 and 2002
	// becomes A002. The row for 0075 expects none.
	const ReasonRow rows[] = {
		{Console::Nes, "0075:09",
			"0075 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie code only "
			"patches ROM at 8000-FFFF"},
		{Console::Nes, "1234?56:78",
			"1234 is mirrored RAM (a raw write, as a Pro Action Replay makes); a "
			"Game Genie code only patches ROM at 8000-FFFF; did you mean '9234?56:78'?"},
		{Console::Nes, "2002:00",
			"2002 is a register; a Game Genie code only patches ROM at 8000-FFFF; did you mean "
			"'A002:00'?"},
		{Console::Snes, "7E0DBE:09",
			"7E0DBE is work RAM (a raw write, as a Pro Action Replay makes); a Game Genie code "
			"only patches ROM outside 7E0000-7FFFFF and 0000-5FFF of banks 00-3F and 80-BF"},
		{Console::Genesis, "FF0000:0009",
			"FF0000 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie code only "
			"patches ROM at 000000-3FFFFF"},
	};
	for (const ReasonRow& row : rows) {
		SCOPED_TRACE(row.patch);
		FormReading form;
		std::string reason;
		ReadForm(row.console, row.patch, form, reason);
		// The address and the reason below are taken from the form, so it must have been read as a
		// patch first.
		ASSERT_EQ(form.kind, FormKind::Patch);
		// Guards the table itself: a row whose address is in ROM would not belong in this test.
		EXPECT_NE(MemoryKindAt(row.console, PrintedAddressOf(form)), MemoryKind::Rom);
		EXPECT_EQ(NotRomReason(row.console, form), row.reason);
	}
}

}  // namespace
