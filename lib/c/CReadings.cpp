// SPDX-License-Identifier: MIT
// zandor_identify: the readings of forms/, each copied into the caller's zandor_reading.
#include <zandor/zandor.h>

#include <array>
#include <optional>

#include "Boundary.h"
#include "Readings.h"

// Hands the readings that IdentifyItem finds for one text to a C caller, and names the devices and
// kinds of memory that appear in them. zandor_identify collects the readings in a local array, and
// ReadingFor turns each one that fits into the caller's plain struct. The casts between the C++
// and C enumerations rest on the assertions here and on the one for consoles in Boundary.h, so a
// changed order stops the build.
static_assert(static_cast<int>(Device::GameGenie) == ZANDOR_GAME_GENIE &&
		static_cast<int>(Device::Raw) == ZANDOR_RAW &&
		static_cast<int>(Device::ProActionReplay) == ZANDOR_PRO_ACTION_REPLAY &&
		static_cast<int>(Device::GameShark) == ZANDOR_GAMESHARK &&
		static_cast<int>(Device::ActionReplay) == ZANDOR_ACTION_REPLAY &&
		static_cast<int>(Device::CodeBreaker) == ZANDOR_CODEBREAKER &&
		static_cast<int>(Device::Xploder) == ZANDOR_XPLODER &&
		static_cast<int>(Device::Template) == ZANDOR_TEMPLATE,
	"zandor_device names the devices in the readings' order");
static_assert(static_cast<int>(MemoryKind::Rom) == ZANDOR_ROM &&
		static_cast<int>(MemoryKind::Ram) == ZANDOR_RAM &&
		static_cast<int>(MemoryKind::Other) == ZANDOR_OTHER,
	"zandor_where names the kinds of memory in their order");

namespace {

zandor_reading ReadingFor(const Reading& reading)
{
	// Starts from all zeros, so a reading that is not decoded has a zero patch; decoded tells it
	// from a real patch of zeros.
	zandor_reading out{};
	out.console = static_cast<zandor_console>(reading.console);
	out.device = static_cast<zandor_device>(reading.device);
	out.where = static_cast<zandor_where>(reading.where);
	out.decoded = reading.decoded ? 1 : 0;
	if (reading.decoded)
		out.patch = {reading.address, reading.compare ? *reading.compare : -1, reading.value};
	CopyOut(reading.patch.View(), out.printed, sizeof out.printed);
	return out;
}

}  // namespace

extern "C" {

int zandor_identify(const char* item, int console_or_minus_one, zandor_reading* out, size_t max,
	size_t* count)
{
	if (count != nullptr)
		*count = 0;
	std::optional<Console> console;
	// -1 leaves console empty, which asks for the readings of no particular console.
	if (console_or_minus_one != -1) {
		if (console_or_minus_one < ZANDOR_NES || console_or_minus_one > ZANDOR_GG)
			return ZANDOR_ERROR_ARGUMENT;
		console = static_cast<Console>(console_or_minus_one);
	}
	if (item == nullptr || count == nullptr || (out == nullptr && max > 0))
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&] {
		std::array<Reading, kMostReadings> readings;
		size_t found = IdentifyItem(item, console, readings);
		*count = found;
		// Writes no more than the caller has room for, while count keeps the full number. With 3
		// found and max 2, two are written, count is 3 and the result is ZANDOR_ERROR_SIZE; a null
		// out with max 0 thus asks for the count alone.
		for (size_t i = 0; i < found && i < max && i < readings.size(); i++)
			out[i] = ReadingFor(readings[i]);
		if (found == 0)
			return ZANDOR_ERROR_NO_READING;
		return found > max ? ZANDOR_ERROR_SIZE : ZANDOR_OK;
	});
}

// The names are string literals, so their views end at a terminator.
const char* zandor_device_name(zandor_device device)
{
	// ZANDOR_TEMPLATE is the upper bound, so a device added after it needs a new bound here.
	std::optional<int> number = ValueOf(device, ZANDOR_TEMPLATE);
	return number ? DeviceName(static_cast<Device>(*number)).data() : nullptr;
}

const char* zandor_where_name(zandor_where where)
{
	std::optional<int> number = ValueOf(where, ZANDOR_OTHER);
	return number ? MemoryKindName(static_cast<MemoryKind>(*number)).data() : nullptr;
}

}  // extern "C"
