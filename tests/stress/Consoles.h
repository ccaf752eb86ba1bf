// SPDX-License-Identifier: MIT
// The four converter windows as the stress, load and leak tests see them: how the launcher opens
// each, its fields, its modification codes, what its fields accept, and a code whose conversion is
// known, to show that a window still converts after whatever was done to it.
#pragma once

#include <SupportDefs.h>
#include <TextControl.h>
#include <Window.h>

#include <ostream>
#include <string>
#include <vector>

namespace stress {

struct Field {
	const char* name;
	int index;  // among the window's views of that name (GBoy has two "hc3")
};

struct Entry {
	Field field;
	const char* text;
};

struct Console {
	const char* name;
	const char* title;
	uint32 openCode;  // sent by the console's button in the launcher
	std::vector<Field> fields;
	int modificationCodes;         // 'ide1' to 'ideN'
	const char* alphabet;          // characters some field of the window takes as valid
	const char* choices[2];        // labels of the console radio buttons, or nullptr
	std::vector<Entry> probe;      // typed after "Clear", in order
	std::vector<Entry> converted;  // what the fields then show
};

const std::vector<Console>& AllConsoles();

// How GoogleTest shows a console in test names and messages.
inline void PrintTo(const Console& console, std::ostream* out)
{
	*out << console.name;
}

BTextControl* FieldOf(BWindow* window, Field field);

// Every field's text, read under the window's lock.
std::vector<std::string> FieldTexts(BWindow* window, const Console& console);

// Posts 'ide1' to 'ideN' to the window, as the fields do when their text changes.
void PostEveryModification(BWindow* window, const Console& console);

// Clicks the console's button in the launcher and returns the window it opened, or nullptr.
BWindow* Open(BWindow* launcher, const Console& console);

}  // namespace stress
