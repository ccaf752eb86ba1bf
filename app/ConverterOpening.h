// SPDX-License-Identifier: MIT
#ifndef CONVERTER_OPENING_H
#define CONVERTER_OPENING_H

#include <Window.h>

#include <string>

#include "Console.h"

// The console's converter window as the launcher opens it, at its frame, with owner and
// closedCode for its Quit, hidden; code is in it as if the user had pasted it into its first code
// field, having chosen Game Gear first for a Game Gear code, so that it converts as soon as the
// window runs.
BWindow* NewConverterWith(Console console, const std::string& code, BWindow* owner,
	uint32 closedCode);

#endif
