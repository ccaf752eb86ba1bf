// SPDX-License-Identifier: MIT
#ifndef CHEAT_LIST_H
#define CHEAT_LIST_H

#include <ColumnListView.h>

// The cheat window's list of entries: Space asks its window to toggle the selected entries,
// Delete and Backspace to delete them.
class CheatList : public BColumnListView {
public:
	CheatList(BRect frame, uint32 toggle, uint32 remove);

	void KeyDown(const char* bytes, int32 numBytes) override;

private:
	uint32 fToggle;
	uint32 fRemove;
};

#endif
