// A message: a command code delivered to a looper. Messages are posted as copies, so the sender
// keeps (and frees) its own.
#ifndef MESSAGE_H
#define MESSAGE_H

#include <SupportDefs.h>

class BMessage {
public:
	BMessage(uint32 what = 0);
	BMessage(const BMessage& other);
	BMessage& operator=(const BMessage& other);
	virtual ~BMessage();

	uint32 what;
};

#endif  // MESSAGE_H
