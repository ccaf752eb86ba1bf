// SPDX-License-Identifier: MIT
#include "Message.h"

#include <algorithm>
#include <cstring>

// Stores each field as a name, a type and a list of byte strings, and reads them back by index.
// The typed adders go through AddData() and the typed finders through FindData(), and both look
// names up with FieldNamed(). Since AddData() extends a field that already has the name, names
// stay unique. Fields hold their bytes by value, so the defaulted copies share nothing with their
// source.
BMessage::BMessage(uint32 what) : what(what) {}

BMessage::BMessage(const BMessage& other) = default;

BMessage& BMessage::operator=(const BMessage& other) = default;

BMessage::~BMessage() = default;

const BMessage::Field* BMessage::FieldNamed(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	// Compares the characters, not the pointers, one field after another. The result points into
	// fFields, so adding a new field can invalidate it.
	const auto field =
		std::find_if(fFields.begin(), fFields.end(), [&](const Field& f) { return f.name == name; });
	return field != fFields.end() ? &*field : nullptr;
}

status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes)
{
	// Null data with a length of 0 passes and stores an empty item. A negative length must stop
	// here, as the cast to size_t would make it huge.
	if (name == nullptr || (data == nullptr && numBytes > 0) || numBytes < 0)
		return B_ERROR;
	std::string item(static_cast<const char*>(data), static_cast<std::size_t>(numBytes));
	if (const Field* found = FieldNamed(name)) {
		if (found->type != type)
			return B_ERROR;
		const_cast<Field*>(found)->items.push_back(std::move(item));
		return B_OK;
	}
	fFields.push_back({name, type, {std::move(item)}});
	return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data,
	ssize_t* numBytes) const
{
	const Field* field = FieldNamed(name);
	// The sign is tested before the cast; with two items, indexes 0 and 1 pass and 2 fails.
	if (field == nullptr || field->type != type || index < 0 ||
		static_cast<std::size_t>(index) >= field->items.size())
		return B_ERROR;
	const std::string& item = field->items[static_cast<std::size_t>(index)];
	*data = item.data();
	*numBytes = static_cast<ssize_t>(item.size());
	return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, const void** data,
	ssize_t* numBytes) const
{
	return FindData(name, type, 0, data, numBytes);
}

int32 BMessage::CountItems(const char* name, type_code type) const
{
	const Field* field = FieldNamed(name);
	if (field == nullptr || field->type != type)
		return 0;
	return static_cast<int32>(field->items.size());
}

void BMessage::MakeEmpty()
{
	fFields.clear();
}

// Strings are kept with their terminating NUL, so an item can be handed out as a C string.
status_t BMessage::AddString(const char* name, const char* string)
{
	if (string == nullptr)
		return B_ERROR;
	// The length counts the NUL, so "abc" is stored as 4 bytes.
	return AddData(name, B_STRING_TYPE, string, static_cast<ssize_t>(std::strlen(string) + 1));
}

status_t BMessage::AddInt32(const char* name, int32 value)
{
	return AddData(name, B_INT32_TYPE, &value, sizeof value);
}

status_t BMessage::AddBool(const char* name, bool value)
{
	return AddData(name, B_BOOL_TYPE, &value, sizeof value);
}

status_t BMessage::FindString(const char* name, int32 index, const char** string) const
{
	const void* data = nullptr;
	ssize_t size = 0;
	if (FindData(name, B_STRING_TYPE, index, &data, &size) != B_OK)
		return B_ERROR;
	*string = static_cast<const char*>(data);
	return B_OK;
}

status_t BMessage::FindString(const char* name, const char** string) const
{
	return FindString(name, 0, string);
}

// Defined in this source file, so it can be instantiated for the callers below but not from other
// files.
template<class Value>
status_t BMessage::FindValue(const char* name, type_code type, int32 index, Value* value) const
{
	const void* data = nullptr;
	ssize_t size = 0;
	// AddData() takes items of any length under any type, so the size is checked before copying; a
	// 2-byte B_INT32_TYPE item gives B_ERROR and leaves value untouched.
	if (FindData(name, type, index, &data, &size) != B_OK || size != sizeof(Value))
		return B_ERROR;
	std::memcpy(value, data, sizeof(Value));
	return B_OK;
}

status_t BMessage::FindInt32(const char* name, int32 index, int32* value) const
{
	return FindValue(name, B_INT32_TYPE, index, value);
}

status_t BMessage::FindInt32(const char* name, int32* value) const
{
	return FindInt32(name, 0, value);
}

status_t BMessage::FindBool(const char* name, bool* value) const
{
	return FindValue(name, B_BOOL_TYPE, 0, value);
}
