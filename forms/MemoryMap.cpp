// SPDX-License-Identifier: MIT
#include "MemoryMap.h"

#include <array>

#include "TextScan.h"

namespace {

constexpr MemoryRegion kBeyond{0, 0, 0, 0, MemoryKind::Other, "beyond the console's addresses"};

constexpr uint32_t kPageBits = 13;
constexpr uint32_t kPageSize = 1u << kPageBits;
constexpr size_t kPages = size_t{256} << (16 - kPageBits);

// The kind of each page of a console's memory (pages of 8 KiB, bank after bank), or kNoPageKind
// where a page holds more than one region: only a region that covers a whole page gives it its
// kind. A byte a page keeps the table in the cache.
constexpr uint8_t kNoPageKind = 0xFF;
using PageKinds = std::array<uint8_t, kPages>;

PageKinds PageKindsOf(const ConsoleFacts& facts)
{
	PageKinds kinds;
	kinds.fill(kNoPageKind);
	std::array<bool, kPages> seen{};
	for (const MemoryRegion& region : facts.memory) {
		for (uint32_t bank = region.firstBank; bank <= region.lastBank; bank++) {
			const uint32_t last = region.last;
			for (uint32_t page = region.first >> kPageBits; page <= last >> kPageBits; page++) {
				const size_t index = (bank << (16 - kPageBits)) + page;
				const bool whole =
					region.first <= page * kPageSize && last >= (page + 1) * kPageSize - 1;
				kinds[index] =
					whole && !seen[index] ? static_cast<uint8_t>(region.kind) : kNoPageKind;
				seen[index] = true;
			}
		}
	}
	return kinds;
}

// Made from the consoles' table, which is constant before any code runs.
const std::array<PageKinds, 5> kPageKinds = [] {
	std::array<PageKinds, 5> kinds;
	for (const ConsoleFacts& facts : kConsoleTable)
		kinds[static_cast<size_t>(facts.console)] = PageKindsOf(facts);
	return kinds;
}();

}  // namespace

MemoryKind MemoryKindAt(Console console, uint32_t address)
{
	const uint8_t kind = kPageKinds[static_cast<size_t>(console)][(address >> kPageBits) % kPages];
	if (kind == kNoPageKind || address >> 24 != 0)
		return RegionAt(console, address).kind;
	return static_cast<MemoryKind>(kind);
}

const MemoryRegion& RegionAt(Console console, uint32_t address)
{
	const uint32_t bank = address >> 16;
	const uint32_t offset = address & 0xFFFF;
	const std::span<const MemoryRegion> memory = FactsOf(console).memory;
	for (const MemoryRegion& region : memory) {
		if (bank >= region.firstBank && bank <= region.lastBank && offset >= region.first &&
			offset <= region.last)
			return region;
	}
	return kBeyond;
}

uint32_t PrintedAddressOf(const FormReading& patch)
{
	return HexValue(patch.address.View());
}

std::string NotRomReason(Console console, const FormReading& patch)
{
	const ConsoleFacts& facts = FactsOf(console);
	const MemoryRegion& region = RegionAt(console, PrintedAddressOf(patch));
	std::string reason = std::string(patch.address.View()) + " is " + std::string(region.name);
	if (region.kind == MemoryKind::Ram)
		reason += " (a raw write, as a " + std::string(facts.ramWriter) + " makes)";
	reason += "; a Game Genie code only patches ROM " + std::string(facts.romAddresses);
	if (region.likelyUnprintedRom) {
		reason += "; did you mean '" +
			PrintedPatch(console, patch.address.View(), patch.compare.View(), patch.value.View()) +
			"'?";
	}
	return reason;
}
