// SPDX-License-Identifier: MIT
#include "CheatList.h"

#include <Window.h>

// Posts one of two message codes given at construction to the window and changes no row itself,
// leaving the work to the window's message handler.
CheatList::CheatList(BRect frame, uint32 toggle, uint32 remove) :
	BColumnListView(frame, "entries", B_FOLLOW_ALL_SIDES, B_NAVIGABLE),
	fToggle(toggle),
	fRemove(remove)
{
}

void CheatList::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1)
		return;
	switch (bytes[0]) {
		case B_SPACE:
			Window()->PostMessage(fToggle);
			break;
		case B_DELETE:
		case B_BACKSPACE:
			Window()->PostMessage(fRemove);
			break;
		default:
			break;
	}
}
