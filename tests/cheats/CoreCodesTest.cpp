// SPDX-License-Identifier: MIT
// What each RetroArch core's file holds for an entry: its parts in the forms the core reads, split
// into entries "Name (1/2)" where the core takes fewer, and the entry reported where it cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RetroArchCores.h"

namespace {

struct CoreCase {
	std::string_view core;
	Console console;
	std::vector<std::string> parts;
	// Each written entry's description and its parts joined by '+'; none when it is left out.
	std::vector<std::pair<std::string, std::string>> written;
};

const CoreCase kCases[] = {
	{"bsnes", Console::Snes, {"C5AE-1D6D", "7E0DBE:09"},
		{{"Lives (1/2)", "80c1f2=a7"}, {"Lives (2/2)", "7e0dbe=09"}}},
	{"snes9x", Console::Snes, {"c5ae-1d6d", "7E0DBE:09"}, {{"Lives", "C5AE-1D6D+7e0dbe=09"}}},
	{"fceumm", Console::Nes, {"sxiopo", "0075:09", "92C6?04:08"},
		{{"Lives", "SXIOPO+0075:09+92C6?04:08"}}},
	{"fceumm", Console::Snes, {"C5AE-1D6D"}, {}},
	{"nestopia", Console::Nes, {"AEKPTZGE", "0075:09"}, {{"Lives", "AEKPTZGE+0075:09"}}},
	{"genesis_plus_gx", Console::Genesis, {"rfaa-a6vr", "FF0100:0009"},
		{{"Lives", "RFAA-A6VR+FF0100:0009"}}},
	{"genesis_plus_gx", Console::GameGear, {"00A-17B-C49", "C000:09", "8075?05:09"},
		{{"Lives", "00A-17B-C49+C000:09+058075:09"}}},
	{"picodrive", Console::GameGear, {"00A17BC49"}, {{"Lives", "00A-17B-C49"}}},
	{"picodrive", Console::Nes, {"SXIOPO"}, {}},
	{"mgba", Console::GameBoy, {"00a17bc49", "C0A0:09"}, {{"Lives", "00A-17B-C49+0109A0C0"}}},
	{"mgba", Console::GameBoy, {"4A17?C8:00"}, {{"Lives", "00A-17B-C49"}}},
	{"mgba", Console::GameBoy, {"C0A0?01:09"}, {}},  // a RAM write with a compare value
	{"sameboy", Console::GameBoy, {"00A-17B-C49"}, {}},
};

std::string Joined(const std::vector<std::string>& parts)
{
	std::string joined;
	for (const std::string& part : parts)
		joined += (joined.empty() ? "" : "+") + part;
	return joined;
}

TEST(CoreCodes, EachCoreGetsThePartsInTheFormsItReads)
{
	for (const CoreCase& c : kCases) {
		SCOPED_TRACE(std::string(c.core) + " " + Joined(c.parts));
		CheatFile file;
		file.console = c.console;
		CheatEntry& entry = file.entries.emplace_back();
		entry.description = "Lives";
		entry.parts = c.parts;
		std::vector<CheatLoss> losses;
		CoreFile written = FileForCore(*RetroArchCoreNamed(c.core), file, losses);
		std::vector<std::pair<std::string, std::string>> entries;
		for (const CheatEntry& each : written.file.entries)
			entries.emplace_back(each.description, Joined(each.parts));
		EXPECT_EQ(entries, c.written);
		if (c.written.empty()) {
			ASSERT_EQ(losses.size(), 1u);
			EXPECT_TRUE(losses[0].leftOut);
		} else {
			EXPECT_TRUE(losses.empty()) << losses[0].message;
		}
	}
}

TEST(CoreCodes, AnEntryLongerThanTheCoreReadsIsSplit)
{
	CheatFile file;
	file.console = Console::Nes;
	CheatEntry& entry = file.entries.emplace_back();
	entry.description = "Many";
	// 40 codes of eight letters: 359 bytes joined, over nestopia's 255.
	entry.parts.assign(40, "AEKPTZGE");
	std::vector<CheatLoss> losses;
	CoreFile written = FileForCore(RetroArchCore::Nestopia, file, losses);
	ASSERT_EQ(written.file.entries.size(), 2u);
	EXPECT_EQ(written.file.entries[0].description, "Many (1/2)");
	EXPECT_EQ(written.file.entries[0].parts.size(), 28u);  // 28 × 9 - 1 = 251 bytes
	EXPECT_EQ(written.file.entries[1].parts.size(), 12u);
	EXPECT_EQ(written.origins, (std::vector<size_t>{0, 0}));
	EXPECT_TRUE(losses.empty());
	written = FileForCore(RetroArchCore::Fceumm, file, losses);
	EXPECT_EQ(written.file.entries.size(), 1u);
}

}  // namespace
