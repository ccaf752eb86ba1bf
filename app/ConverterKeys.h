#ifndef CONVERTER_KEYS_H
#define CONVERTER_KEYS_H

#include <SupportDefs.h>

#include <functional>

class BWindow;

// The message a converter window gets to copy its code and patch.
constexpr uint32 kCopyCodeAndPatch = 'cpcp';

// The keys of every converter window: Escape and Ctrl+W close it the way its close box does,
// Ctrl+Shift+C (and "Copy code and patch" in its fields' context menu, disabled while
// somethingToCopy says false) asks it to copy its code and patch, and Ctrl+Q quits the program.
void AddConverterKeys(BWindow* window, std::function<bool()> somethingToCopy);
// Ctrl+Q: the application's quit request, where the launcher's "QUIT" leads too.
void AddQuitKey(BWindow* window);

#endif
