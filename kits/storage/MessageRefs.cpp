// SPDX-License-Identifier: MIT
// A message's entry_ref items: an item holds the ref's path.
#include <Entry.h>
#include <Message.h>

// Stores a ref as its path's bytes without the terminating null, so reading it back relies on the
// size FindData gives.
status_t BMessage::AddRef(const char* name, const entry_ref* ref)
{
	if (ref == nullptr)
		return B_ERROR;
	return AddData(name, B_REF_TYPE, ref->path.c_str(), static_cast<ssize_t>(ref->path.size()));
}

status_t BMessage::FindRef(const char* name, int32 index, entry_ref* ref) const
{
	const void* data = nullptr;
	ssize_t size = 0;
	// Whatever the reason FindData fails, the caller gets B_ERROR and its ref stays unchanged.
	if (FindData(name, B_REF_TYPE, index, &data, &size) != B_OK)
		return B_ERROR;
	*ref = entry_ref(std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
	return B_OK;
}

status_t BMessage::FindRef(const char* name, entry_ref* ref) const
{
	return FindRef(name, 0, ref);
}
