// SPDX-License-Identifier: MIT
#include "Messenger.h"

#include <Message.h>

#include "AppAccess.h"

// Holds its target through a weak pointer, so a messenger does not keep a looper's core alive.
BMessenger::BMessenger(const BLooper* target)
{
	if (target != nullptr)
		fTarget = kit::AppAccess::LooperCoreOf(*target);
}

status_t BMessenger::SendMessage(BMessage* message) const
{
	// Locking keeps the core alive until Post() returns.
	const std::shared_ptr<kit::LooperCore> target = fTarget.lock();
	if (message == nullptr || target == nullptr)
		return B_ERROR;
	return target->Post(std::make_unique<BMessage>(*message));
}
