// SPDX-License-Identifier: MIT
// The file offsets a patch of the console's address space lands on, per console and mapping.
#include <gtest/gtest.h>

#include <numeric>

#include "RomOffsets.h"
#include "SyntheticRoms.h"

using namespace synthetic;
using rom::NoOffset;
using rom::SnesMapping;

namespace {

using Offsets = std::vector<size_t>;

// 64 KiB: four 16 KiB banks; at 1000 within a bank, bank 2 holds AB, the others CD.
Bytes BankedGameBoy(Bytes rom)
{
	// Bank 2 starts at 8000, so its AB is at file offset 9000, the one offset a compare value of
	// AB may leave. The Game Gear rows use the same filling.
	for (size_t bank = 0; bank < 4; ++bank)
		rom[bank * 0x4000 + 0x1000] = bank == 2 ? 0xAB : 0xCD;
	return rom;
}

// The same place in count banks that lie step bytes apart. EveryBank(16 + 0x1234, 0x2000, 16) runs
// 1244, 3244 and so on up to 1F244.
Offsets EveryBank(size_t first, size_t step, size_t count)
{
	Offsets offsets(count);
	for (size_t k = 0; k < count; ++k)
		offsets[k] = first + k * step;
	return offsets;
}

// The patch reads address, compare value, new value; empty braces in the middle mean there is no
// compare value. Offsets must match in order as well as in content, and none holds the reason when
// the list is empty.
struct OffsetCase {
	const char* name;
	rom::RomPatch patch;
	Offsets offsets;
	NoOffset none;
};

// One ROM recognised once, with the patches tried on its layout.
struct RomCases {
	const char* rom;
	Console console;
	Bytes file;
	rom::FormatChoice choice;
	std::vector<OffsetCase> cases;
};

// The NES rows subtract the start of the CPU window and add the bank and the 16-byte header. With
// 16 KiB of PRG, 8123 and C123 are the same byte. MMC3 at F234 is 1234 into the last of 16 banks
// of 8 KiB, while D234 lies in a window that can hold any of them. AxROM switches 32 KiB at once,
// so C234 is 4234 into each of four banks. MMC1 with 512 KiB has a last bank in each 256 KiB half,
// 40000 apart. Where the banks are not known, the address modulo 2000 is looked up in all of them.
std::vector<RomCases> Cases()
{
	const rom::FormatChoice loRom{false, SnesMapping::LoRom};
	// LoROM packs 32 KiB per bank: 03FFFF is 3 × 8000 + 7FFF = 1FFFF, 83 counts as bank 03, and
	// 088000 gives 40000, just past 256 KiB. HiROM uses the low 22 bits, so C01234 gives 1234, but
	// banks such as 02 show ROM in their upper half only. On the Game Boy 5000 may be any bank
	// from 1 up, giving 5000, 9000 and D000; the Game Gear's 9000 may also be bank 0, which adds
	// 1000. Its first 1 KiB is fixed, so 03FF has one offset even in a banked ROM.
	return {
		{"Nes32KiB", Console::Nes, NesRom({2, 1}), {},
			{
				{"FirstByte", {0x8000, {}, 1}, {16}, NoOffset::None},
				{"LastByte", {0xFFFF, {}, 1}, {16 + 0x7FFF}, NoOffset::None},
				{"BelowPrg", {0x7FFF, {}, 1}, {}, NoOffset::OutsideRom},
			}},
		{"Nes16KiBMirrored", Console::Nes, NesRom({1, 1, true}), {},
			{
				{"UpperMirror", {0xC123, {}, 1}, {16 + 512 + 0x123}, NoOffset::None},
				{"LowerCopy", {0x8123, {}, 1}, {16 + 512 + 0x123}, NoOffset::None},
			}},
		{"NesBanked", Console::Nes, BankedNes(), {},
			{
				{"SixLettersEveryBank", {0x9234, {}, 1}, EveryBank(16 + 0x1234, 0x2000, 16),
					NoOffset::None},
				{"Mmc3FixesTheLastBankAtE000", {0xF234, {}, 1}, {16 + 15 * 0x2000 + 0x1234},
					NoOffset::None},
				{"Mmc3SwitchesC000", {0xD234, {}, 1}, EveryBank(16 + 0x1234, 0x2000, 16),
					NoOffset::None},
				{"CompareInOneBank", {0x9234, 0x42, 1}, {16 + 3 * 0x2000 + 0x1234}, NoOffset::None},
				{"CompareInTwoBanks", {0x9234, 0x77, 1},
					{16 + 5 * 0x2000 + 0x1234, 16 + 9 * 0x2000 + 0x1234}, NoOffset::None},
				{"CompareInNoBank", {0x9234, 0x99, 1}, {}, NoOffset::NoCompareMatch},
			}},
		{"NesUxRom", Console::Nes, NesRom({8, 0, false, false, 2}), {},
			{
				{"AnyBankAt8000", {0x9234, {}, 1}, EveryBank(16 + 0x1234, 0x4000, 8),
					NoOffset::None},
				{"LastBankAtC000", {0xC234, {}, 1}, {16 + 7 * 0x4000 + 0x234}, NoOffset::None},
			}},
		{"NesCnRom", Console::Nes, NesRom({2, 4, false, false, 3}), {},
			{{"NoBanks", {0xC234, {}, 1}, {16 + 0x4234}, NoOffset::None}}},
		{"NesAxRom", Console::Nes, NesRom({8, 0, false, false, 7}), {},
			{{"Any32KiBBank", {0xC234, {}, 1}, EveryBank(16 + 0x4234, 0x8000, 4), NoOffset::None}}},
		{"NesMmc1", Console::Nes, NesRom({16, 0, false, false, 1}), {},
			{
				{"AnyBankAt8000", {0x8234, {}, 1}, EveryBank(16 + 0x234, 0x4000, 16),
					NoOffset::None},
				{"LastBankAtC000", {0xC234, {}, 1}, {16 + 15 * 0x4000 + 0x234}, NoOffset::None},
			}},
		{"NesMmc1Of512KiB", Console::Nes, NesRom({32, 0, false, false, 1}), {},
			{{"LastBankOfEachHalf", {0xC234, {}, 1},
				EveryBank(16 + 15 * 0x4000 + 0x234, 0x40000, 2), NoOffset::None}}},
		{"NesOtherMapper", Console::Nes, NesRom({8, 0, false, false, 5}), {},
			{{"Every8KiBBank", {0xF234, {}, 1}, EveryBank(16 + 0x1234, 0x2000, 16),
				NoOffset::None}}},
		{"NesNromHeaderWithTooMuchPrg", Console::Nes, NesRom({8, 0}), {},
			{{"Every8KiBBank", {0xF234, {}, 1}, EveryBank(16 + 0x1234, 0x2000, 16),
				NoOffset::None}}},
		{"SnesLoRom", Console::Snes, SnesRom(256 * kKiB, SnesMapping::LoRom, false), {},
			{
				{"Bank00", {0x008123, {}, 1}, {0x0123}, NoOffset::None},
				{"Bank03", {0x03FFFF, {}, 1}, {0x1FFFF}, NoOffset::None},
				{"FastMirror", {0x838123, {}, 1}, {0x18123}, NoOffset::None},
				{"LowHalf", {0x017FFF, {}, 1}, {}, NoOffset::OutsideRom},
				{"PastTheEnd", {0x088000, {}, 1}, {}, NoOffset::OutsideRom},
			}},
		{"SnesLoRomCopier", Console::Snes, SnesRom(256 * kKiB, SnesMapping::LoRom, true), {},
			{
				{"Bank01", {0x019000, {}, 1}, {512 + 0x9000}, NoOffset::None},
			}},
		{"SnesHiRom", Console::Snes, SnesRom(256 * kKiB, SnesMapping::HiRom, false), {},
			{
				{"BankC0Low", {0xC01234, {}, 1}, {0x01234}, NoOffset::None},
				{"Bank43", {0x43FFFF, {}, 1}, {0x3FFFF}, NoOffset::None},
				{"Bank02Upper", {0x02ABCD, {}, 1}, {0x2ABCD}, NoOffset::None},
				{"Bank82Upper", {0x82ABCD, {}, 1}, {0x2ABCD}, NoOffset::None},
				{"Bank02Lower", {0x021234, {}, 1}, {}, NoOffset::OutsideRom},
				{"Bank7E", {0x7E1234, {}, 1}, {}, NoOffset::OutsideRom},
				{"PastTheEnd", {0xC41234, {}, 1}, {}, NoOffset::OutsideRom},
			}},
		{"SnesHiRomCopier", Console::Snes, SnesRom(256 * kKiB, SnesMapping::HiRom, true), {},
			{
				{"BankC1", {0xC10010, {}, 1}, {512 + 0x10010}, NoOffset::None},
			}},
		{"SnesBothSaidLoRom", Console::Snes, SnesRom(64 * kKiB, SnesMapping::LoRom, false), loRom,
			{
				{"Bank01", {0x018000, {}, 1}, {0x8000}, NoOffset::None},
			}},
		{"Genesis", Console::Genesis, GenesisRom(64 * kKiB), {},
			{
				{"Word", {0x000200, {}, 0x4E71}, {0x200}, NoOffset::None},
				{"LastWord", {0x00FFFE, {}, 0x4E71}, {0xFFFE}, NoOffset::None},
				{"Odd", {0x000201, {}, 0x4E71}, {}, NoOffset::OddAddress},
				{"PastTheEnd", {0x010000, {}, 0x4E71}, {}, NoOffset::OutsideRom},
			}},
		{"GameBoy32KiB", Console::GameBoy, GameBoyRom(32 * kKiB), {},
			{
				{"Bank0", {0x0150, {}, 1}, {0x0150}, NoOffset::None},
				{"Bank1", {0x7FFF, {}, 1}, {0x7FFF}, NoOffset::None},
			}},
		{"GameBoy16KiB", Console::GameBoy, GameBoyRom(16 * kKiB), {},
			{
				{"NoSecondBank", {0x4000, {}, 1}, {}, NoOffset::OutsideRom},
			}},
		{"GameBoyBanked", Console::GameBoy, BankedGameBoy(GameBoyRom(64 * kKiB)), {},
			{
				{"FixedBank", {0x1000, {}, 1}, {0x1000}, NoOffset::None},
				{"EveryBankFromOne", {0x5000, {}, 1}, {0x5000, 0x9000, 0xD000}, NoOffset::None},
				{"CompareInOneBank", {0x5000, 0xAB, 1}, {0x9000}, NoOffset::None},
				{"CompareInNoBank", {0x5000, 0x00, 1}, {}, NoOffset::NoCompareMatch},
			}},
		{"GameGear48KiB", Console::GameGear, GameGearRom(48 * kKiB), {},
			{
				{"Direct", {0xBFFF, {}, 1}, {0xBFFF}, NoOffset::None},
			}},
		{"GameGearBanked", Console::GameGear, BankedGameBoy(GameGearRom(64 * kKiB)), {},
			{
				{"FixedLowKiB", {0x03FF, {}, 1}, {0x03FF}, NoOffset::None},
				{"EveryBank", {0x9000, {}, 1}, {0x1000, 0x5000, 0x9000, 0xD000}, NoOffset::None},
				{"CompareInOneBank", {0x1000, 0xAB, 1}, {0x9000}, NoOffset::None},
			}},
	};
}

TEST(RomOffsets, WhereEachPatchLands)
{
	for (const RomCases& rom : Cases()) {
		const rom::LayoutResult layout = rom::RecogniseRom(rom.console, rom.file, rom.choice);
		// Stops the whole test, since offsets worked out from a failed layout would mean nothing.
		ASSERT_EQ(layout.message, "") << rom.rom;
		for (const OffsetCase& c : rom.cases) {
			// Names a failing row by ROM and case, such as "NesBanked.CompareInOneBank".
			SCOPED_TRACE(std::string(rom.rom) + "." + c.name);
			const rom::Offsets found = rom::FindOffsets(layout.layout, rom.file, c.patch);
			EXPECT_EQ(found.offsets, c.offsets);
			EXPECT_EQ(found.none, c.none);
		}
	}
}

// The note goes with the fallback to all 8 KiB banks. It has three wordings: an unlisted mapper,
// mapper 0 with more PRG than it can show, and no header at all. It stays empty where the mapper
// narrows the candidates or nothing can be switched.
TEST(RomOffsets, ANoteOnlyWhereTheMappersBanksAreNotKnown)
{
	const auto noteOf = [](const Bytes& file, bool force = false) {
		// Force is needed for the random files, which have no iNES header and would otherwise be
		// refused.
		return rom::BankingNote(rom::RecogniseRom(Console::Nes, file, {force, {}}).layout);
	};
	EXPECT_EQ(noteOf(NesRom({8, 0, false, false, 5})),
		"mapper 5 is not one whose banks are known here: every 8 KiB bank of its PRG ROM is a "
		"candidate");
	EXPECT_EQ(noteOf(NesRom({8, 0})),
		"mapper 0 switches no PRG ROM, yet the header gives more than 32 KiB: every 8 KiB bank "
		"of its PRG ROM is a candidate");
	EXPECT_EQ(noteOf(RandomBytes(64 * kKiB), true),
		"no iNES header, so no mapper: every 8 KiB bank of its PRG ROM is a candidate");
	// 128 KiB under each of these mappers is more than the CPU window shows, so the empty note
	// comes from the mapper being known and not from the size.
	for (const unsigned mapper : {1, 2, 4, 7})
		EXPECT_EQ(noteOf(NesRom({8, 0, false, false, mapper})), "") << mapper;
	// Two 16 KiB banks fill 8000 to FFFF exactly, so even an unlisted mapper leaves one offset per
	// address and needs no note. The forced file below shows the same without a header.
	EXPECT_EQ(noteOf(NesRom({2, 1, false, false, 5})), "") << "32 KiB has no banks";
	EXPECT_EQ(noteOf(RandomBytes(32 * kKiB), true), "");
}

}  // namespace
