// SPDX-License-Identifier: MIT
// A messenger: the way to a looper that may quit meanwhile. Sending to a looper that has quit
// gives B_ERROR, never a message to freed memory.
#ifndef MESSENGER_H
#define MESSENGER_H

#include <SupportDefs.h>

#include <memory>

class BLooper;
class BMessage;

namespace kit {
class LooperCore;
}

class BMessenger {
public:
	BMessenger() = default;
	explicit BMessenger(const BLooper* target);

	// Posts a copy of message to the target.
	status_t SendMessage(BMessage* message) const;

private:
	std::weak_ptr<kit::LooperCore> fTarget;
};

#endif  // MESSENGER_H
