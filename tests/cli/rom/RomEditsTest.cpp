// SPDX-License-Identifier: MIT
// The lines `where` prints and the items `patch` refuses.
#include <gtest/gtest.h>

#include "RomEdits.h"

using rom::NoOffset;

namespace {

// Each call appends one tab-separated line to the same string. The offset printed is the one
// passed in, 0x2, not the patch's address 8002. How many current bytes are shown follows the
// length of the bytes to write: one for NES, two for Genesis. The fourth column and its tab appear
// just when the last argument is not empty.
TEST(RomEdits, WhereLinesShowTheBytesNowAndWritten)
{
	const std::vector<uint8_t> file = {0x00, 0x0A, 0xBC, 0xDE, 0xF0};
	std::string out;
	rom::AppendWhereLine(out, "SXIOPO", 0x2, file, rom::BytesOf(Console::Nes, {0x8002, {}, 0xAD}),
		"");
	rom::AppendWhereLine(out, "RFAA-A6VR", 0x2, file,
		rom::BytesOf(Console::Genesis, {0x2, {}, 0x4E71}), "");
	rom::AppendWhereLine(out, "00A-17B", 0x1, file, rom::BytesOf(Console::GameBoy, {0x1, {}, 0x05}),
		"00A-17B-F7E");
	EXPECT_EQ(out,
		"SXIOPO\t0x2\tBC\tAD\n"
		"RFAA-A6VR\t0x2\tBCDE\t4E71\n"
		"00A-17B\t0x1\t0A\t05\t00A-17B-F7E\n");
}

TEST(RomEdits, PatchRefusesNoOffsetAndUnchosenCandidates)
{
	const rom::Offsets none{{}, NoOffset::OutsideRom};
	const rom::Offsets noMatch{{}, NoOffset::NoCompareMatch};
	const rom::Offsets one{{0x10}, NoOffset::None};
	const rom::Offsets two{{0x10, 0x2010}, NoOffset::None};
	// The same address and value, without and with the compare value 3C.
	const rom::RomPatch six{0x8010, {}, 1}, eight{0x8010, 0x3C, 1};
	EXPECT_EQ(rom::RefusalOf(none, six, true), "the address is outside the ROM");
	EXPECT_EQ(rom::RefusalOf(noMatch, eight, true), "no candidate holds the compare value 3C");
	EXPECT_EQ(rom::RefusalOf(one, six, false), "");
	EXPECT_EQ(rom::RefusalOf(two, eight, false), "") << "the compare value chose both";
	EXPECT_EQ(rom::RefusalOf(two, six, false),
		"2 candidate offsets and no compare value to choose "
		"between them; use a code with a compare value, or --all");
	// The last argument stands for --all: it lifts the refusal of several candidates, but an empty
	// list is still refused, as the first two checks show.
	EXPECT_EQ(rom::RefusalOf(two, six, true), "");
}

TEST(RomEdits, AGenesisWordWritesTwoBytesHighFirst)
{
	const std::vector<uint8_t> file(0x410, 0);
	rom::PatchedCopy copy(file);
	rom::AddWrites(Console::Genesis, {{0x200, 0x400}, NoOffset::None}, {0x200, {}, 0x4E71}, 7,
		copy);
	// Disagrees with the low byte at the second offset, so the conflict appears only if both bytes
	// were recorded at both offsets. The file already held 00 here; what counts is the 71 that
	// part 7 wrote.
	copy.Write(0x401, 0x00, 8);
	EXPECT_EQ(copy.Bytes()[0x200], 0x4E);
	EXPECT_EQ(copy.Bytes()[0x201], 0x71);
	EXPECT_EQ(copy.Bytes()[0x400], 0x4E);
	EXPECT_EQ(copy.Bytes()[0x401], 0x71);
	ASSERT_TRUE(copy.FirstConflict());
	EXPECT_EQ(copy.FirstConflict()->first.part, 7u);
}

}  // namespace
