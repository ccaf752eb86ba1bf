// SPDX-License-Identifier: MIT
#include "ConverterKeys.h"

#include <AppDefs.h>
#include <Application.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <Window.h>

// Binds the windows' keys in layers: a converter window's own keys, then the application's, which
// include the quit key.
void AddConverterKeys(BWindow* window, std::function<bool()> somethingToCopy)
{
	window->AddShortcut(B_ESCAPE, 0, new BMessage(B_QUIT_REQUESTED));
	window->AddShortcut('W', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED));
	window->AddFieldCommand("Copy code and patch", 'C', B_COMMAND_KEY | B_SHIFT_KEY,
		new BMessage(kCopyCodeAndPatch), std::move(somethingToCopy));
	AddApplicationKeys(window);
}

void AddApplicationKeys(BWindow* window)
{
	AddQuitKey(window);
	window->AddShortcut('O', B_COMMAND_KEY, new BMessage(kOpenFiles), be_app);
}

void AddQuitKey(BWindow* window)
{
	// With be_app as target this message asks the application to quit; without a target it closes
	// only the window.
	window->AddShortcut('Q', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED), be_app);
}
