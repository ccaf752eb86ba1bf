#include "Message.h"

#include <algorithm>

BMessage::BMessage(uint32 what) : what(what) {}

BMessage::BMessage(const BMessage& other) = default;

BMessage& BMessage::operator=(const BMessage& other) = default;

BMessage::~BMessage() = default;

status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes)
{
	if (name == nullptr || (data == nullptr && numBytes > 0) || numBytes < 0)
		return B_ERROR;
	const void* found = nullptr;
	ssize_t size = 0;
	if (FindData(name, type, &found, &size) == B_OK)
		return B_ERROR;
	fFields.push_back({name, type,
		std::string(static_cast<const char*>(data), static_cast<std::size_t>(numBytes))});
	return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, const void** data,
	ssize_t* numBytes) const
{
	if (name == nullptr)
		return B_ERROR;
	const auto field = std::find_if(fFields.begin(), fFields.end(),
		[&](const Field& f) { return f.type == type && f.name == name; });
	if (field == fFields.end())
		return B_ERROR;
	*data = field->bytes.data();
	*numBytes = static_cast<ssize_t>(field->bytes.size());
	return B_OK;
}

void BMessage::MakeEmpty()
{
	fFields.clear();
}
