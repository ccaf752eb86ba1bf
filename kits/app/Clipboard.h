// SPDX-License-Identifier: MIT
// The system clipboard. Its data is a message whose fields are named by MIME type; what a
// committed message holds under "text/plain" is what other programs paste. Any thread: lock it,
// clear it, add to Data(), commit, unlock. Committing hands the text to the display's clipboard
// without waiting for the GUI thread.
#ifndef CLIPBOARD_H
#define CLIPBOARD_H

#include <Message.h>

#include <mutex>

class BClipboard {
public:
	explicit BClipboard(const char* name);
	BClipboard(const BClipboard&) = delete;
	BClipboard& operator=(const BClipboard&) = delete;

	bool Lock();
	void Unlock();
	// With the clipboard locked: Clear() empties the data, Commit() publishes its text.
	status_t Clear();
	status_t Commit();
	BMessage* Data();

private:
	std::recursive_mutex fLock;
	BMessage fData;
};

extern BClipboard* be_clipboard;

#endif  // CLIPBOARD_H
