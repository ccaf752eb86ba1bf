// SPDX-License-Identifier: MIT
#include "Looper.h"

#include <AppDefs.h>
#include <Message.h>

#include "LooperCore.h"

// Forwards the looper's public calls to a shared core, which holds the lock, the queue and the
// current message. Posting wraps or copies a message into the queue; DispatchMessage() later sorts
// quit requests from the rest.
BLooper::BLooper(std::shared_ptr<kit::LooperCore> core) : fLooperCore(std::move(core))
{
	fLooperCore->looper = this;
}

BLooper::~BLooper()
{
	// The core can outlive this object: its other holders then see null, and their posts fail with
	// B_ERROR.
	fLooperCore->looper = nullptr;
	fLooperCore->queue.Close();
}

status_t BLooper::PostMessage(uint32 command)
{
	return fLooperCore->Post(std::make_unique<BMessage>(command));
}

status_t BLooper::PostMessage(BMessage* message)
{
	if (message == nullptr)
		return B_ERROR;
	return fLooperCore->Post(std::make_unique<BMessage>(*message));
}

bool BLooper::Lock()
{
	fLooperCore->lock.Lock();
	return true;
}

void BLooper::Unlock()
{
	fLooperCore->lock.Unlock();
}

bool BLooper::IsLocked() const
{
	return fLooperCore->lock.IsHeldByCaller();
}

void BLooper::MessageReceived(BMessage*) {}

bool BLooper::QuitRequested()
{
	return true;
}

void BLooper::Quit()
{
	fLooperCore->queue.Close();
}

BMessage* BLooper::CurrentMessage() const
{
	return fLooperCore->current;
}

void BLooper::DispatchMessage(BMessage* message)
{
	if (message->what != B_QUIT_REQUESTED) {
		MessageReceived(message);
		return;
	}
	// A refusal has to be noted, since WaitForQuitAnswer() sleeps until one is counted or the loop
	// ends.
	if (QuitRequested())
		Quit();
	else
		fLooperCore->NoteQuitRefused();
}
