// The four converter windows as the stress, load and leak tests see them: how the launcher opens
// each, its fields, its modification codes, what its fields accept, and a code whose conversion is
// known, to show that a window still converts after whatever was done to it.
#pragma once

#include <Point.h>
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
	BPoint launcherButton;  // inside the console's button, in the launcher's background view
	std::vector<Field> fields;
	int modificationCodes;  // 'ide1' to 'ideN'
	const char* alphabet;   // characters some field of the window takes as valid
	const char* choices[2];  // labels of the console radio buttons, or nullptr
	std::vector<Entry> probe;     // typed after "Clear", in order
	std::vector<Entry> converted;  // what the fields then show
};

const std::vector<Console>& AllConsoles();

// How GoogleTest shows a console in test names and messages.
inline void PrintTo(const Console& console, std::ostream* out)
{
	*out << console.name;
}

// The launcher's button at `where` (background coordinates), found where a user sees it.
BControl* LauncherButtonAt(BWindow* launcher, BPoint where);
inline constexpr float kQuitButtonX = 310;
inline constexpr float kQuitButtonY = 40;

BTextControl* FieldOf(BWindow* window, Field field);

// Every field's text, read under the window's lock.
std::vector<std::string> FieldTexts(BWindow* window, const Console& console);

// Posts 'ide1' to 'ideN' to the window, as the fields do when their text changes.
void PostEveryModification(BWindow* window, const Console& console);

// A new launcher, shown, with every queue at rest.
BWindow* ShowLauncher();
// Clicks the console's launcher button and returns the window it opened, or nullptr.
BWindow* Open(BWindow* launcher, const Console& console);
// Quits every window left, most recent first, directly, so that no quit request reaches the
// application.
void QuitEveryWindow();

}  // namespace stress
