// SPDX-License-Identifier: MIT
// What each target stores for a part: the Game Genie text kept, or the exact decoded patch; and
// what it cannot hold reported, the entry left out.
#include <gtest/gtest.h>

#include <string>

#include "CheatFormats.h"

namespace {

using namespace std::string_view_literals;

struct StoredCase {
	Console console;
	std::string_view part;
	std::string_view target;
	std::string_view stored;  // found in the target's file; empty when the entry is left out
};

const StoredCase kStored[] = {
	{Console::Nes, "SXIOPO", "retroarch", "cheat0_code = \"SXIOPO\""},
	{Console::Nes, "SXIOPO", "fceux", "S:91d9:ad:Lives\n"},
	{Console::Nes, "AEKPTZGE", "fceux", "SC:92c6:08:04:Lives\n"},
	{Console::Nes, "0075:09", "fceux", "\n:0075:09:Lives\n"},  // a RAM write, no substitute
	{Console::Nes, "SXIOPO", "mesen",
		"\"Type\": \"NesGameGenie\",\n      \"Enabled\": false,\n      \"Codes\": \"SXIOPO\""},
	{Console::Nes, "92C6?04:08", "mesen",
		"\"Type\": \"NesCustom\",\n      \"Enabled\": false,\n      \"Codes\": \"92C6:08:04\""},
	{Console::Nes, "SXIOPO", "bsnes", ""},  // bsnes holds no NES cheats
	{Console::Snes, "C5AE-1D6D", "bsnes", "  code: 80c1f2=a7\n"},
	{Console::Snes, "C5AE-1D6D", "snes9x", "  code: 80c1f2=a7\n"},
	{Console::Snes, "7E0DBE09", "bsnes", "  code: 7e0dbe=09\n"},  // a Pro Action Replay code
	{Console::Snes, "7E0DBE:09", "mesen",
		"\"Type\": \"SnesProActionReplay\",\n      \"Enabled\": false,\n      \"Codes\": "
        "\"7E0DBE09\""},
	{Console::Snes, "C5AE-1D6D", "mesen", "\"Codes\": \"C5AE-1D6D\""},
	{Console::Snes, "C5AE-1D6D", "fceux", ""},
	{Console::GameBoy, "C0A0:09", "mesen",
		"\"Type\": \"GbGameShark\",\n      \"Enabled\": false,\n      \"Codes\": \"0109A0C0\""},
	{Console::GameBoy, "C0A0:09", "bsnes", "  code: c0a0=09\n"},
	{Console::GameBoy, "C0A0:09", "snes9x", ""}, {Console::Genesis, "RFAA-A6VR", "mesen", ""},
	{Console::Genesis, "RFAA-A6VR", "list", "RFAA-A6VR\tLives\n"},
	{Console::Nes, "0075:09", "mister", ""},  // a RAM write, which MiSTer's cores do not make
	{Console::GameBoy, "00A-17B-C49", "sameboy",
		"\x17\x4A\xFF\xFF\x00\xC8\x01\x00"sv},  // 4A17?C8:00
};

TEST(StoredParts, EachTargetStoresThePartInItsOwnForm)
{
	for (const StoredCase& c : kStored) {
		SCOPED_TRACE(std::string(c.part) + " to " + std::string(c.target));
		CheatFile file;
		file.console = c.console;
		CheatEntry& entry = file.entries.emplace_back();
		entry.description = "Lives";
		entry.parts.emplace_back(c.part);
		std::string out;
		std::vector<CheatLoss> losses;
		CheatFormatNamed(c.target)->write(file, out, losses);
		if (c.stored.empty()) {
			ASSERT_EQ(losses.size(), 1u);
			EXPECT_TRUE(losses[0].leftOut);
			continue;
		}
		// After a line end, so that a case can say how a line starts.
		EXPECT_NE(("\n" + out).find(c.stored), std::string::npos) << out;
		EXPECT_TRUE(losses.empty()) << losses[0].message;
	}
}

TEST(StoredParts, AnEntryOfSeveralPartsIsSplitWhereTheTargetHoldsOneEach)
{
	CheatFile file;
	file.console = Console::Nes;
	CheatEntry& entry = file.entries.emplace_back();
	entry.description = "Both";
	entry.enabled = true;
	entry.parts = {"SXIOPO", "0075:09"};
	std::string fceux;
	std::vector<CheatLoss> losses;
	CheatFormatNamed("fceux")->write(file, fceux, losses);
	EXPECT_EQ(fceux, "S91d9:ad:Both\n0075:09:Both\n");
	ASSERT_EQ(losses.size(), 1u);
	EXPECT_FALSE(losses[0].leftOut);
	std::string mesen;
	CheatFormatNamed("mesen")->write(file, mesen, losses);
	EXPECT_NE(mesen.find("\"Codes\": \"SXIOPO\""), std::string::npos) << mesen;
	EXPECT_NE(mesen.find("\"Codes\": \"0075:09\""), std::string::npos) << mesen;
}

TEST(StoredParts, ACharacterTheFormatCannotCarryIsReported)
{
	CheatFile file;
	file.console = Console::Nes;
	CheatEntry& entry = file.entries.emplace_back();
	entry.description = "Say \"hi\"\nthere";
	entry.parts = {"SXIOPO"};
	std::string out;
	std::vector<CheatLoss> losses;
	CheatFormatNamed("retroarch")->write(file, out, losses);
	EXPECT_NE(out.find("cheat0_desc = \"Say 'hi''there\""), std::string::npos) << out;
	ASSERT_EQ(losses.size(), 1u);
	EXPECT_FALSE(losses[0].leftOut);
}

}  // namespace
