// SPDX-License-Identifier: MIT
// One code or patch of an item through the library: a code to the patch it stands for, a patch to
// its code. Every conversion is one of libzandor's exported functions; this file only cuts and
// joins their fixed-length texts.
#ifndef FORMS_PART_CONVERSION_H
#define FORMS_PART_CONVERSION_H

#include <cstdint>
#include <optional>
#include <string>

#include "Console.h"
#include "PrintedForms.h"

struct ConvertedPart {
	FormKind given = FormKind::Code;  // the form the user gave: a code or a patch
	std::string code;   // printed form: as the user gave it, or the library's code of a patch
	std::string patch;  // printed form: "AAAA?CC:VV", upper case
	// The patch's address, which the memory map is asked about for every part: a NES address is
	// the CPU's, 8000-FFFF.
	uint32_t address = 0;

	// The patch's value and compare value, read from its printed form when asked: most callers
	// only print them.
	uint32_t Value() const;
	std::optional<uint32_t> Compare() const;
};

// Converts a form that ReadForm read, or that was made, as a code or a patch into part, whose
// buffers are reused; false when the library gives its error result.
bool ConvertPart(Console console, const FormReading& form, ConvertedPart& part);

#endif  // FORMS_PART_CONVERSION_H
