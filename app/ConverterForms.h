// SPDX-License-Identifier: MIT
#ifndef CONVERTER_FORMS_H
#define CONVERTER_FORMS_H

#include <Window.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Console.h"
#include "PrintedForms.h"

class BTextControl;

// What the converter windows make of the printed forms of codes and patches, with the same table
// as the command's.

// The fields of a converter window that a paste is spread over: the code fields, each with the
// number of letters it takes, and the address, compare-value (or none) and value fields.
struct FormFields {
	std::vector<std::pair<BTextControl*, int>> codeGroups;
	BTextControl* address;
	BTextControl* compare;
	BTextControl* value;
};

// A window's paste reader. A paste cleaned (PastedText.h) whose first item, as the command reads
// a list's line, is a code or patch of one of the consoles replaces the texts of the code fields
// or of the hexadecimal fields, and of several codes joined with '+' the first; eight SNES letters
// without their dash are a code when pasted into a code field and a patch elsewhere. Anything else
// goes cleaned into the field pasted into.
PasteReader FormPasteReader(std::initializer_list<Console> consoles, FormFields fields);

// "CODE = PATCH" in their printed forms, or the empty text while either is incomplete or
// dashes. compare is empty where the patch has none.
std::string ResultLine(Console console, std::string_view letters, std::string_view address,
	std::string_view compare, std::string_view value);

// Puts a line on the system clipboard; for an empty one, nothing is copied and the system beeps.
void CopyLine(const std::string& line);

#endif
