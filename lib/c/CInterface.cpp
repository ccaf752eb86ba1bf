// SPDX-License-Identifier: MIT
// The C interface over the printed forms: each function reads as the command reads, converts
// through libzandor.so and copies its result into the caller's buffer. Nothing escapes to the
// caller but an error value: memory running out inside is ZANDOR_ERROR_MEMORY.
#include <zandor/zandor.h>

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Boundary.h"
#include "Console.h"
#include "MemoryMap.h"
#include "PartConversion.h"
#include "PrintedForms.h"
#include "TextScan.h"

namespace {

// One code or patch read and converted, with the command's reason when it is refused.
struct Reading {
	FormReading form;
	// Filled by ConvertPart, the last step of Read, so it is to be used only after ZANDOR_OK.
	ConvertedPart part;
	std::string reason;
};

// The one path by which decode, encode, convert and explain read an item. The form is settled
// first, because the address is asked for only once the item is known to be a patch, and
// conversion comes last.
int Read(Console console, std::string_view item, Reading& reading)
{
	ReadForm(console, Trimmed(item), reading.form, reading.reason);
	if (reading.form.kind == FormKind::Bad)
		return ZANDOR_ERROR_FORM;
	if (reading.form.kind == FormKind::Ambiguous)
		return ZANDOR_ERROR_AMBIGUOUS;
	// As the command refuses it: a patch that no Game Genie code makes.
	if (reading.form.kind == FormKind::Patch &&
		MemoryKindAt(console, PrintedAddressOf(reading.form)) != MemoryKind::Rom) {
		reading.reason = NotRomReason(console, reading.form);
		return ZANDOR_ERROR_NOT_ROM;
	}
	if (!ConvertPart(console, reading.form, reading.part)) {
		reading.reason = "the library cannot convert it";
		return ZANDOR_ERROR_LIBRARY;
	}
	return ZANDOR_OK;
}

// The patch as text, each field in at least the digits of the console's patches: what the
// command reads for it.
std::string PatchText(Console console, const zandor_patch& patch)
{
	// The widths are minimums: a larger number prints with more digits and is not cut, so it is up
	// to the reading to accept or refuse it. With four address digits and two value digits,
	// address 0x8000, compare 0x0A and value 0x3F give "8000?0A:3F"; a compare of -1 drops the
	// "?0A".
	const PatchShape& shape = FactsOf(console).patch;
	char text[64];
	int length = std::snprintf(text, sizeof text, "%0*" PRIX32,
		static_cast<int>(shape.addressDigits), patch.address);
	if (patch.compare >= 0)
		length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
			"?%02" PRIX32, static_cast<uint32_t>(patch.compare));
	std::snprintf(text + length, sizeof text - static_cast<size_t>(length), ":%0*" PRIX32,
		static_cast<int>(shape.valueDigits), patch.value);
	return text;
}

}  // namespace

extern "C" {

// out is written only on success. Its cast from Console holds because Boundary.h asserts that both
// enumerations have the same values.
int zandor_console_from_name(const char* name, zandor_console* out)
{
	if (name == nullptr || out == nullptr)
		return ZANDOR_ERROR_ARGUMENT;
	std::optional<Console> console = ConsoleNamed(name);
	if (!console)
		return ZANDOR_ERROR_CONSOLE;
	*out = static_cast<zandor_console>(*console);
	return ZANDOR_OK;
}

// The names are string literals, so their views end at a terminator.
const char* zandor_console_name(zandor_console c)
{
	std::optional<Console> console = ConsoleOf(c);
	return console ? ConsoleName(*console).data() : nullptr;
}

// Goes through Read, so it takes a patch's text as well as a code. out keeps its old content
// unless the result is ZANDOR_OK.
int zandor_decode(zandor_console c, const char* code, zandor_patch* out)
{
	std::optional<Console> console = ConsoleOf(c);
	if (!console || code == nullptr || out == nullptr)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&] {
		Reading reading;
		int error = Read(*console, code, reading);
		if (error != ZANDOR_OK)
			return error;
		const ConvertedPart& part = reading.part;
		// -1 marks a patch without a compare value, which keeps 0 usable as a real one.
		const std::optional<uint32_t> compare = part.Compare();
		*out = {part.address, compare ? static_cast<int32_t>(*compare) : -1, part.Value()};
		return error;
	});
}

// Prints the patch and reads that text back, so a patch given as numbers meets the same checks as
// one typed as text, the ROM check among them.
int zandor_encode(zandor_console c, const zandor_patch* p, char* code, size_t size)
{
	// Can run before the arguments are checked, because CopyCut ignores a null buffer or a size of
	// 0.
	CopyCut("", code, size);
	std::optional<Console> console = ConsoleOf(c);
	if (!console || p == nullptr || code == nullptr || p->compare < -1)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&] {
		Reading reading;
		int error = Read(*console, PatchText(*console, *p), reading);
		if (error != ZANDOR_OK)
			return error;
		return CopyOut(reading.part.code, code, size);
	});
}

int zandor_convert(zandor_console c, const char* item, char* code, size_t code_size, char* patch,
	size_t patch_size)
{
	CopyCut("", code, code_size);
	CopyCut("", patch, patch_size);
	std::optional<Console> console = ConsoleOf(c);
	if (!console || item == nullptr || code == nullptr || patch == nullptr)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&] {
		Reading reading;
		int error = Read(*console, item, reading);
		if (error == ZANDOR_OK)
			error = CopyOut(reading.part.code, code, code_size);
		if (error == ZANDOR_OK)
			error = CopyOut(reading.part.patch, patch, patch_size);
		// Both texts are delivered or neither. If the code fitted but the patch did not, the code
		// is already in its buffer and has to be emptied again; CopyOut wrote nothing for the
		// patch.
		if (error != ZANDOR_OK)
			CopyCut("", code, code_size);
		return error;
	});
}

// Only formats the numbers and never calls Read, so an address outside ROM, which zandor_encode
// refuses, is still printed.
int zandor_print_patch(zandor_console c, const zandor_patch* p, char* text, size_t size)
{
	CopyCut("", text, size);
	std::optional<Console> console = ConsoleOf(c);
	if (!console || p == nullptr || text == nullptr || p->compare < -1)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&] { return CopyOut(PatchText(*console, *p), text, size); });
}

// Returns the error that reading the item gives and leaves message empty when there is none. A
// reason longer than the buffer is cut, not refused.
int zandor_explain(zandor_console c, const char* item, char* message, size_t size)
{
	CopyCut("", message, size);
	std::optional<Console> console = ConsoleOf(c);
	int error = ZANDOR_ERROR_ARGUMENT;
	if (console && item != nullptr && message != nullptr) {
		error = Guarded([&] {
			Reading reading;
			int refused = Read(*console, item, reading);
			if (refused != ZANDOR_OK)
				CopyCut("'" + std::string(item) + "': " + reading.reason, message, size);
			return refused;
		});
	}
	// Neither error comes with a reason from Read, so the fixed text is used. It is a literal and
	// CopyCut allocates nothing, so this works even when memory has run out.
	if (error == ZANDOR_ERROR_ARGUMENT || error == ZANDOR_ERROR_MEMORY)
		CopyCut(zandor_error_message(error), message, size);
	return error;
}

// Takes any number, and the texts are literals: they stay valid for the whole run and the caller
// must not free them.
const char* zandor_error_message(int error)
{
	switch (error) {
		case ZANDOR_OK:
			return "success";
		case ZANDOR_ERROR_ARGUMENT:
			return "a null pointer, or a console that is not one of the five";
		case ZANDOR_ERROR_CONSOLE:
			return "unknown console (it is one of nes, snes, genesis, gb, gg)";
		case ZANDOR_ERROR_FORM:
			return "not a code or a patch of the console";
		case ZANDOR_ERROR_AMBIGUOUS:
			return "eight SNES letters without a dash may be a code or a patch: write DDDD-DDDD "
				   "for "
				   "the code, or AAAAAA:VV for the patch";
		case ZANDOR_ERROR_NOT_ROM:
			return "a Game Genie code only patches the console's ROM";
		case ZANDOR_ERROR_LIBRARY:
			return "the library cannot convert it";
		case ZANDOR_ERROR_SIZE:
			return "the result does not fit the buffer";
		case ZANDOR_ERROR_MEMORY:
			return "out of memory";
		case ZANDOR_ERROR_NO_READING:
			return "no device's code or patch has this form";
		case ZANDOR_ERROR_CHEAT_FORMAT:
			return "not a cheat-file format that zandor reads";
		case ZANDOR_ERROR_CHEAT_FILE:
			return "not a cheat file of its format";
		default:
			return "unknown error";
	}
}

const char* zandor_version(void)
{
	return ZANDOR_VERSION_STRING;
}

}  // extern "C"
