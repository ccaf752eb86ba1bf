// SPDX-License-Identifier: MIT
#include "Clipboard.h"

#include <string>

#include "AppPlatform.h"

namespace {

// Holds the clipboard's data as one message under a recursive lock, and hands its plain text to
// the platform on Commit().
BClipboard sSystemClipboard("system");

}  // namespace

BClipboard* be_clipboard = &sSystemClipboard;

BClipboard::BClipboard(const char*) {}

bool BClipboard::Lock()
{
	fLock.lock();
	return true;
}

void BClipboard::Unlock()
{
	fLock.unlock();
}

status_t BClipboard::Clear()
{
	fData.MakeEmpty();
	return B_OK;
}

status_t BClipboard::Commit()
{
	const void* text = nullptr;
	ssize_t length = 0;
	// Without this field nothing is written; the text is copied by its length, not up to a null
	// byte.
	if (fData.FindData("text/plain", B_MIME_TYPE, &text, &length) != B_OK)
		return B_ERROR;
	kit::platform::WriteClipboardText(
		std::string(static_cast<const char*>(text), static_cast<std::size_t>(length)));
	return B_OK;
}

BMessage* BClipboard::Data()
{
	return &fData;
}
