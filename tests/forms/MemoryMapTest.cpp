// SPDX-License-Identifier: MIT
#include "MemoryMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The addresses where a console's map can change its answer: each region's ends and their
// neighbours in every bank, with a sample of the rest of its space and the addresses beyond it.
std::vector<uint32_t> TellingAddresses(Console console)
{
	std::vector<uint32_t> addresses;
	for (const MemoryRegion& region : FactsOf(console).memory) {
		for (uint32_t bank = region.firstBank; bank <= region.lastBank; bank++) {
			for (uint32_t offset : {region.first, region.last}) {
				const uint32_t address = bank << 16 | offset;
				addresses.insert(addresses.end(), {address - 1, address, address + 1});
			}
		}
	}
	for (uint32_t address = 0; address < 0x1000000; address += 97)
		addresses.push_back(address);
	addresses.insert(addresses.end(), {0x10000, 0xFFFFFF, 0x1000000, 0xFFFFFFFF});
	return addresses;
}

TEST(MemoryMapTest, KindAtIsTheKindOfTheRegionAt)
{
	for (Console console : AllConsoles()) {
		SCOPED_TRACE(ConsoleName(console));
		for (uint32_t address : TellingAddresses(console))
			ASSERT_EQ(MemoryKindAt(console, address), RegionAt(console, address).kind) << address;
	}
}

}  // namespace
