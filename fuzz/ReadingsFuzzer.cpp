// SPDX-License-Identifier: MIT
// Every reading of an item, on every input: the readings of all consoles are those of each
// console in turn; a decoded reading's patch is printed and reaches the memory its address is in;
// a reading that is not decoded has no patch; the count is never more than the room for it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzChecks.h"
#include "MemoryMap.h"
#include "Readings.h"

namespace {

void Fail(const std::string& item, const char* promise)
{
	std::fprintf(stderr, "IdentifyItem('%s'): %s\n", item.c_str(), promise);
	std::abort();
}

void CheckReading(const std::string& item, const Reading& reading)
{
	if (DeviceNamed(DeviceName(reading.device)) != reading.device)
		Fail(item, "a device without its name");
	if (reading.decoded) {
		if (reading.patch.Empty() || reading.patch.Length() > reading.patch.kCapacity)
			Fail(item, "a decoded reading without its printed patch");
		if (reading.where != MemoryKindAt(reading.console, reading.address))
			Fail(item, "a patch that says it reaches other memory than its address is in");
	} else if (!reading.patch.Empty() || reading.where != MemoryKind::Other) {
		Fail(item, "a reading not decoded with a patch");
	}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string item(reinterpret_cast<const char*>(data), size);
	std::array<Reading, kMostReadings> all;
	const size_t count = IdentifyItem(item, std::nullopt, all);
	if (count > kMostReadings)
		Fail(item, "more readings than an item can have");
	size_t at = 0;
	for (Console console : AllConsoles()) {
		std::array<Reading, kMostReadings> each;
		const size_t found = IdentifyItem(item, console, each);
		for (size_t i = 0; i < found; i++, at++) {
			CheckReading(item, each[i]);
			if (each[i].console != console || at >= count || all[at].device != each[i].device ||
				all[at].patch.View() != each[i].patch.View())
				Fail(item, "the readings of all consoles are not those of each in turn");
		}
	}
	if (at != count)
		Fail(item, "the readings of all consoles are not those of each in turn");
	return 0;
}
