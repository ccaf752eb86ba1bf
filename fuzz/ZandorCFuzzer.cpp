// SPDX-License-Identifier: MIT
// The C interface on every input: the first byte picks the console, the second the size of the
// caller's buffers, the rest is a text for zandor_decode, zandor_convert, zandor_explain and
// zandor_identify (of every console where the first byte names none), the bytes of a cheat file
// for zandor_read_cheats and zandor_write_cheats, and,
// read as numbers, a patch for zandor_encode. Each function gives one of zandor.h's values, agrees
// with the others, never writes past the size it is given, and a good result comes back through
// the other direction. The text lies in a buffer of its own exact length, so that reading past its
// terminator is caught by the address sanitizer.
#include <zandor/zandor.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzChecks.h"

namespace {

using fuzz::Fail;

constexpr char kGuard = 0x5A;
constexpr size_t kRoom = 64;

std::string Call(const char* function, zandor_console console, const std::string& text)
{
	return std::string(function) + "(" + std::to_string(console) + ", '" + text + "')";
}

void ExpectKnown(int error, const std::string& call)
{
	if (error < ZANDOR_OK || error > ZANDOR_ERROR_CHEAT_FILE)
		Fail(call, "an error value that zandor.h does not name");
	if (std::strlen(zandor_error_message(error)) == 0)
		Fail(call, "an empty error message");
}

// A buffer of kRoom bytes with guard bytes after the first size.
struct Guarded {
	explicit Guarded(size_t size) : size(size)
	{
		std::fill(std::begin(bytes), std::end(bytes), kGuard);
	}
	void Expect(const std::string& call) const
	{
		if (std::any_of(bytes + size, bytes + kRoom, [](char c) { return c != kGuard; }))
			Fail(call, "written past the buffer's size");
		if (size > 0 && std::memchr(bytes, '\0', size) == nullptr)
			Fail(call, "the buffer is left without a terminator");
	}
	size_t size;
	char bytes[kRoom];
};

bool SamePatch(const zandor_patch& a, const zandor_patch& b)
{
	return a.address == b.address && a.compare == b.compare && a.value == b.value;
}

void CheckText(zandor_console console, const char* text, size_t size)
{
	const std::string shown(text);
	zandor_patch patch{};
	int decoded = zandor_decode(console, text, &patch);
	ExpectKnown(decoded, Call("zandor_decode", console, shown));

	Guarded code(size), printed(kRoom - 1), message(size);
	int converted =
		zandor_convert(console, text, code.bytes, code.size, printed.bytes, printed.size);
	code.Expect(Call("zandor_convert", console, shown));
	printed.Expect(Call("zandor_convert", console, shown));
	if (converted != decoded && !(decoded == ZANDOR_OK && converted == ZANDOR_ERROR_SIZE))
		Fail(Call("zandor_convert", console, shown), "another error than zandor_decode's");

	int explained = zandor_explain(console, text, message.bytes, message.size);
	message.Expect(Call("zandor_explain", console, shown));
	if (explained != decoded)
		Fail(Call("zandor_explain", console, shown), "another error than zandor_decode's");
	if (size > 1 && (message.bytes[0] == '\0') != (decoded == ZANDOR_OK))
		Fail(Call("zandor_explain", console, shown), "a message exactly when the text is refused");
	if (decoded != ZANDOR_OK)
		return;

	// A good patch comes back from its code; the code has the room the header promises. A code
	// may reach beyond ROM, as the command warns, but such a patch is not encoded.
	char again[ZANDOR_TEXT_SIZE];
	int encoded = zandor_encode(console, &patch, again, sizeof again);
	if (encoded == ZANDOR_ERROR_NOT_ROM)
		return;
	if (encoded != ZANDOR_OK)
		Fail(Call("zandor_encode", console, shown), "refuses the patch that zandor_decode gave");
	zandor_patch back{};
	if (zandor_decode(console, again, &back) != ZANDOR_OK || !SamePatch(back, patch))
		Fail(Call("zandor_decode", console, again), "the patch does not come back from its code");
	if (console == ZANDOR_NES && (patch.address < 0x8000 || patch.address > 0xFFFF))
		Fail(Call("zandor_decode", console, shown), "a NES address outside 8000-FFFF");
}

// Every reading names its device and its memory, and a decoded one's patch decodes as its
// console's raw patch where it is in ROM.
void CheckReadings(int console, const char* text, size_t max)
{
	const std::string call =
		Call("zandor_identify", static_cast<zandor_console>(console < 0 ? 0 : console), text);
	zandor_reading readings[ZANDOR_MOST_READINGS];
	size_t count = 0;
	int identified = zandor_identify(text, console, readings, max, &count);
	ExpectKnown(identified, call);
	if (count > ZANDOR_MOST_READINGS)
		Fail(call, "more readings than ZANDOR_MOST_READINGS");
	if ((identified == ZANDOR_ERROR_NO_READING) != (count == 0) ||
		(identified == ZANDOR_ERROR_SIZE) != (count > max))
		Fail(call, "an error that disagrees with the count");
	for (size_t i = 0; i < count && i < max; i++) {
		const zandor_reading& reading = readings[i];
		if (zandor_device_name(reading.device) == nullptr ||
			zandor_where_name(reading.where) == nullptr)
			Fail(call, "a reading without a device's or a memory's name");
		if (std::memchr(reading.printed, '\0', sizeof reading.printed) == nullptr ||
			(reading.decoded != 0) != (reading.printed[0] != '\0'))
			Fail(call, "a printed patch exactly when the reading is decoded");
		if (console >= 0 && reading.console != console)
			Fail(call, "a reading of another console");
	}
}

// The input's bytes as a cheat file of whichever format they look like, into a buffer of the
// given size; the entries' text that a read gives is always taken back by a write.
void CheckCheats(const std::vector<char>& bytes, int console, size_t size)
{
	const std::string call = "zandor_read_cheats(" + std::string(bytes.data()) + ")";
	Guarded entries(size), message(size);
	size_t length = 0;
	int read = zandor_read_cheats(bytes.data(), bytes.size() - 1, nullptr, console, entries.bytes,
		entries.size, &length, message.bytes, message.size);
	ExpectKnown(read, call);
	entries.Expect(call);
	message.Expect(call);
	if (read == ZANDOR_OK && std::strlen(entries.bytes) != length)
		Fail(call, "a length that is not the entries' text's");
	if (read != ZANDOR_OK)
		return;
	Guarded written(size), report(size);
	int wrote = zandor_write_cheats(entries.bytes, nullptr, written.bytes, written.size, &length,
		report.bytes, report.size);
	ExpectKnown(wrote, "zandor_write_cheats(" + std::string(entries.bytes) + ")");
	report.Expect("zandor_write_cheats");
	if (wrote != ZANDOR_OK && wrote != ZANDOR_ERROR_SIZE)
		Fail("zandor_write_cheats(" + std::string(entries.bytes) + ")",
			"refuses the entries' text that zandor_read_cheats gave");
	if (std::any_of(written.bytes + size, written.bytes + kRoom,
			[](char c) { return c != kGuard; }))
		Fail("zandor_write_cheats", "written past the buffer's size");
}

uint32_t Number(const uint8_t* data, size_t size, size_t at)
{
	uint32_t number = 0;
	for (size_t i = 0; i < 4 && at + i < size; i++)
		number |= static_cast<uint32_t>(data[at + i]) << (8 * i);
	return number;
}

void CheckPatch(zandor_console console, const zandor_patch& patch, size_t size)
{
	const std::string shown = std::to_string(patch.address) + "?" + std::to_string(patch.compare) +
		":" + std::to_string(patch.value);
	Guarded code(size);
	int encoded = zandor_encode(console, &patch, code.bytes, code.size);
	code.Expect(Call("zandor_encode", console, shown));
	ExpectKnown(encoded, Call("zandor_encode", console, shown));
	if (encoded != ZANDOR_OK)
		return;
	zandor_patch back{};
	if (zandor_decode(console, code.bytes, &back) != ZANDOR_OK || !SamePatch(back, patch))
		Fail(Call("zandor_decode", console, code.bytes), "another patch than was encoded");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size < 2)
		return 0;
	// 5 to 7 are no consoles, but still values that the enumeration holds.
	const auto console = static_cast<zandor_console>(data[0] % 8);
	const size_t room = data[1] % kRoom;
	std::vector<char> text(data + 2, data + size);
	text.push_back('\0');
	CheckText(console, text.data(), room);
	const int consoleOrNone = data[0] % 8 < 5 ? data[0] % 8 : -1;
	CheckReadings(consoleOrNone, text.data(), room % (ZANDOR_MOST_READINGS + 1));
	CheckCheats(text, consoleOrNone, room);
	// Numbers of a few bits more than any console's patches hold.
	const zandor_patch patch{Number(data, size, 2) & 0x1FFFFFF,
		static_cast<int32_t>(Number(data, size, 6) & 0x3FF) - 2, Number(data, size, 10) & 0x1FFFF};
	CheckPatch(console, patch, room);
	return 0;
}
