// SPDX-License-Identifier: MIT
#ifndef CONVERTER_KEYS_H
#define CONVERTER_KEYS_H

#include <SupportDefs.h>

#include <functional>

class BWindow;

// The message a converter window gets to copy its code and patch.
constexpr uint32 kCopyCodeAndPatch = 'cpcp';
// The message the application gets to ask which files to open.
constexpr uint32 kOpenFiles = 'opnf';

// The keys of every converter window: Escape and Ctrl+W close it the way its close box does,
// Ctrl+Shift+C (and "Copy code and patch" in its fields' context menu, disabled while
// somethingToCopy says false) asks it to copy its code and patch, and the application's keys.
void AddConverterKeys(BWindow* window, std::function<bool()> somethingToCopy);
// The application's keys, in every window: Ctrl+Q, the application's quit request, where the
// launcher's "QUIT" leads too; Ctrl+O, the file dialog for files to open.
void AddApplicationKeys(BWindow* window);
// Ctrl+Q alone, for a window whose menu has Ctrl+O.
void AddQuitKey(BWindow* window);

#endif
