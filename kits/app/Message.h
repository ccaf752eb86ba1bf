// A message: a command code delivered to a looper, and named fields of data. Messages are posted
// as copies, so the sender keeps (and frees) its own.
#ifndef MESSAGE_H
#define MESSAGE_H

#include <SupportDefs.h>

#include <string>
#include <vector>

typedef uint32 type_code;

enum : type_code {
	B_MIME_TYPE = 0x4D494D45,  // 'MIME': the field's name is the data's MIME type
};

class BMessage {
public:
	BMessage(uint32 what = 0);
	BMessage(const BMessage& other);
	BMessage& operator=(const BMessage& other);
	virtual ~BMessage();

	// Adds a field; a message holds one field of each name and type.
	status_t AddData(const char* name, type_code type, const void* data, ssize_t numBytes);
	// Points data at the bytes of the field, valid while the message and its field live.
	status_t FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const;
	void MakeEmpty();

	uint32 what;

private:
	struct Field {
		std::string name;
		type_code type;
		std::string bytes;
	};

	std::vector<Field> fFields;
};

#endif  // MESSAGE_H
