#include "MemoryMap.h"

#include "TextScan.h"

namespace {

constexpr MemoryRegion kBeyond{0, 0, 0, 0, MemoryKind::Other, "beyond the console's addresses"};

}  // namespace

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
