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
	std::string patch;  // printed form
	// The patch: a NES address is the CPU's, 8000-FFFF.
	uint32_t address = 0;
	uint32_t value = 0;
	std::optional<uint32_t> compare;
};

// Converts a form that ReadForm read, or that was made, as a code or a patch into part, whose
// buffers are reused; false when the library gives its error result.
bool ConvertPart(Console console, const FormReading& form, ConvertedPart& part);

#endif  // FORMS_PART_CONVERSION_H
