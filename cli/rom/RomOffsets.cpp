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

Candidates NesCandidates(size_t prgSize, uint32_t address)
{
	if (address < 0x8000 || address > 0xFFFF)
		return kOutside;
	if (prgSize <= 0x8000)
		return Single((address - 0x8000) % prgSize);
	return EveryBank(address & 0x1FFF, 0x2000);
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
			return NesCandidates(layout.imageSize, address);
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
