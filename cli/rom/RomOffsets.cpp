// SPDX-License-Identifier: MIT
#include "RomOffsets.h"

namespace rom {

namespace {

// Candidate offsets within the image, before the compare value and the image's end are applied.
struct Candidates {
	size_t first = 0;
	size_t step = 0;  // 0: only first
	bool inRom = false;
};

Candidates Single(size_t offset)
{
	return {offset, 0, true};
}

Candidates EveryBank(size_t first, size_t bankSize)
{
	return {first, bankSize, true};
}

constexpr Candidates kOutside{};

// Candidates at one of 8000-FFFF in a PRG ROM larger than 32 KiB, as the mapper banks it.
Candidates NesBankCandidates(const RomLayout& layout, uint32_t address)
{
	const size_t prgSize = layout.imageSize;
	switch (NesBankingOf(layout)) {
		case NesBanking::UxRom:
			// 8000-BFFF any 16 KiB bank, C000-FFFF always the last.
			if (address >= 0xC000)
				return Single(prgSize - 0x4000 + (address & 0x3FFF));
			return EveryBank(address & 0x3FFF, 0x4000);
		case NesBanking::AxRom:
			return EveryBank(address & 0x7FFF, 0x8000);
		case NesBanking::Mmc1:
			// As the mapper's reset leaves it: 8000-BFFF any 16 KiB bank, C000-FFFF the last one
			// (of each 256 KiB half, on the boards with 512 KiB).
			if (address < 0xC000)
				return EveryBank(address & 0x3FFF, 0x4000);
			if (prgSize > 0x40000)
				return EveryBank(0x3C000 + (address & 0x3FFF), 0x40000);
			return Single(prgSize - 0x4000 + (address & 0x3FFF));
		case NesBanking::Mmc3:
			// E000-FFFF always the last 8 KiB bank; 8000-DFFF any (C000 or 8000 holds the
			// second-last as the game chooses, the rest switch).
			if (address >= 0xE000)
				return Single(prgSize - 0x2000 + (address & 0x1FFF));
			return EveryBank(address & 0x1FFF, 0x2000);
		case NesBanking::Fixed:
		case NesBanking::Unknown:
			break;
	}
	return EveryBank(address & 0x1FFF, 0x2000);
}

Candidates NesCandidates(const RomLayout& layout, uint32_t address)
{
	if (address < 0x8000 || address > 0xFFFF)
		return kOutside;
	if (layout.imageSize <= 0x8000)
		return Single((address - 0x8000) % layout.imageSize);
	return NesBankCandidates(layout, address);
}

Candidates SnesCandidates(SnesMapping mapping, uint32_t address)
{
	const uint32_t bank = address >> 16;
	const uint32_t low = address & 0xFFFF;
	if (address > 0xFFFFFF)
		return kOutside;
	if (mapping == SnesMapping::LoRom)
		return low & 0x8000 ? Single((bank & 0x7F) * 0x8000 + (low & 0x7FFF)) : kOutside;
	const bool wholeBank = bank >= 0xC0 || (bank >= 0x40 && bank <= 0x7D);
	const bool upperHalf = (bank <= 0x3F || (bank >= 0x80 && bank <= 0xBF)) && (low & 0x8000);
	return wholeBank || upperHalf ? Single((bank & 0x3F) * 0x10000 + low) : kOutside;
}

Candidates GameBoyCandidates(size_t romSize, uint32_t address)
{
	if (address <= 0x3FFF || (address <= 0x7FFF && romSize <= 0x8000))
		return Single(address);
	if (address <= 0x7FFF)
		return EveryBank(address, 0x4000);  // bank 1 first: k × 4000 + (address − 4000)
	return kOutside;
}

Candidates GameGearCandidates(size_t romSize, uint32_t address)
{
	if (address <= 0x03FF || (address <= 0xBFFF && romSize <= 0xC000))
		return Single(address);
	if (address <= 0xBFFF)
		return EveryBank(address & 0x3FFF, 0x4000);
	return kOutside;
}

Candidates CandidatesOf(const RomLayout& layout, uint32_t address)
{
	switch (layout.console) {
		case Console::Nes:
			return NesCandidates(layout, address);
		case Console::Snes:
			return SnesCandidates(layout.mapping, address);
		case Console::Genesis:
			return Single(address);
		case Console::GameBoy:
			return GameBoyCandidates(layout.imageSize, address);
		case Console::GameGear:
			return GameGearCandidates(layout.imageSize, address);
	}
	return kOutside;
}

}  // namespace

NesBanking NesBankingOf(const RomLayout& layout)
{
	if (layout.console != Console::Nes)
		return NesBanking::Unknown;
	// NROM and CNROM switch no PRG ROM: larger PRG ROM than 32 KiB says the header is wrong.
	if (layout.imageSize <= 0x8000)
		return NesBanking::Fixed;
	switch (layout.nesMapper) {
		case 1:
			return NesBanking::Mmc1;
		case 2:
			return NesBanking::UxRom;
		case 4:
			return NesBanking::Mmc3;
		case 7:
			return NesBanking::AxRom;
		default:
			return NesBanking::Unknown;
	}
}

std::string BankingNote(const RomLayout& layout)
{
	if (NesBankingOf(layout) != NesBanking::Unknown || layout.console != Console::Nes)
		return {};
	const std::string every = "every 8 KiB bank of its PRG ROM is a candidate";
	if (layout.nesMapper < 0)
		return "no iNES header, so no mapper: " + every;
	if (layout.nesMapper == 0 || layout.nesMapper == 3)
		return "mapper " + std::to_string(layout.nesMapper) +
			" switches no PRG ROM, yet the header gives more than 32 KiB: " + every;
	return "mapper " + std::to_string(layout.nesMapper) +
		" is not one whose banks are known here: " + every;
}

size_t PatchWidth(Console console)
{
	return console == Console::Genesis ? 2 : 1;
}

Offsets FindOffsets(const RomLayout& layout, std::span<const uint8_t> file, const RomPatch& patch)
{
	Offsets result;
	if (layout.console == Console::Genesis && patch.address % 2 != 0) {
		result.none = NoOffset::OddAddress;
		return result;
	}
	const Candidates candidates = CandidatesOf(layout, patch.address);
	const size_t width = PatchWidth(layout.console);
	bool anyInRom = false;
	for (size_t offset = candidates.first; candidates.inRom && offset + width <= layout.imageSize;
		 offset += candidates.step) {
		anyInRom = true;
		const size_t fileOffset = layout.imageStart + offset;
		if (!patch.compare || file[fileOffset] == *patch.compare)
			result.offsets.push_back(fileOffset);
		if (candidates.step == 0)
			break;
	}
	if (result.offsets.empty())
		result.none = anyInRom ? NoOffset::NoCompareMatch : NoOffset::OutsideRom;
	return result;
}

}  // namespace rom
