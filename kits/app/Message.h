// SPDX-License-Identifier: MIT
// A message: a command code delivered to a looper, and named fields of data. A field holds one
// or more items of one type, found by their index. Messages are posted as copies, so the sender
// keeps (and frees) its own.
#ifndef MESSAGE_H
#define MESSAGE_H

#include <SupportDefs.h>

#include <string>
#include <vector>

typedef uint32 type_code;

enum : type_code {
	B_BOOL_TYPE = 0x424F4F4C,    // 'BOOL'
	B_INT32_TYPE = 0x4C4F4E47,   // 'LONG'
	B_MIME_TYPE = 0x4D494D45,    // 'MIME': the field's name is the data's MIME type
	B_REF_TYPE = 0x52524546,     // 'RREF': an entry_ref
	B_STRING_TYPE = 0x43535452,  // 'CSTR'
};

struct entry_ref;

class BMessage {
public:
	BMessage(uint32 what = 0);
	BMessage(const BMessage& other);
	BMessage& operator=(const BMessage& other);
	virtual ~BMessage();

	// Adds an item to the field of that name, which is made if it is not there yet; B_ERROR when
	// the message has a field of that name and another type.
	status_t AddData(const char* name, type_code type, const void* data, ssize_t numBytes);
	// Points data at the bytes of the index-th item, valid while the message and its field live.
	status_t FindData(const char* name, type_code type, int32 index, const void** data,
		ssize_t* numBytes) const;
	status_t FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const;
	// The number of items in the field of that name and type.
	int32 CountItems(const char* name, type_code type) const;
	void MakeEmpty();

	status_t AddString(const char* name, const char* string);
	status_t AddInt32(const char* name, int32 value);
	status_t AddBool(const char* name, bool value);
	// Refs are the Storage Kit's, and so are these two.
	status_t AddRef(const char* name, const entry_ref* ref);
	status_t FindString(const char* name, int32 index, const char** string) const;
	status_t FindString(const char* name, const char** string) const;
	status_t FindInt32(const char* name, int32 index, int32* value) const;
	status_t FindInt32(const char* name, int32* value) const;
	status_t FindBool(const char* name, bool* value) const;
	status_t FindRef(const char* name, int32 index, entry_ref* ref) const;
	status_t FindRef(const char* name, entry_ref* ref) const;

	uint32 what;

private:
	struct Field {
		std::string name;
		type_code type;
		std::vector<std::string> items;
	};

	const Field* FieldNamed(const char* name) const;
	template<class Value>
	status_t FindValue(const char* name, type_code type, int32 index, Value* value) const;

	std::vector<Field> fFields;
};

#endif  // MESSAGE_H
