// SPDX-License-Identifier: MIT
#include "LooperCore.h"

#include <utility>

#include "Activity.h"

namespace kit {

// Carries messages between threads: Post() appends to the queue and calls Wake() if it was empty,
// a consumer takes messages out, and Done() reports them finished. Separate mutexes guard the
// queue and the quit state that WaitForQuitAnswer() waits on, so neither needs the looper's
// recursive lock.
void LooperLock::Lock()
{
	fMutex.lock();
	fOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
	fDepth++;
}

void LooperLock::Unlock()
{
	// A hold can go with a window: Quit() frees the window and gives up every hold on its lock,
	// so the scope that took the lock finds nothing left to give back.
	if (!IsHeldByCaller())
		return;
	// With two holds the depth goes from 2 to 1 and the owner stays. At 0 the owner is cleared
	// before the mutex is released, or the store could wipe out the next owner's id.
	if (--fDepth == 0)
		fOwner.store(std::thread::id(), std::memory_order_relaxed);
	fMutex.unlock();
}

bool LooperLock::IsHeldByCaller() const
{
	return fOwner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void LooperLock::ReleaseAllHolds()
{
	while (IsHeldByCaller())
		Unlock();
}

MessageQueue::~MessageQueue()
{
	Close();
}

bool MessageQueue::Post(std::unique_ptr<BMessage> message, bool& wasEmpty)
{
	{
		std::lock_guard hold(fMutex);
		if (fClosed)
			return false;
		wasEmpty = fMessages.empty();
		fMessages.push_back(std::move(message));
		fUnfinished++;
		if (fStarted)
			Activity::Begin();
	}
	fArrived.notify_one();
	return true;
}

std::unique_ptr<BMessage> MessageQueue::TakeNext()
{
	std::lock_guard hold(fMutex);
	if (fMessages.empty())
		return nullptr;
	std::unique_ptr<BMessage> message = std::move(fMessages.front());
	fMessages.pop_front();
	return message;
}

MessageBatch MessageQueue::WaitAndTakeAll()
{
	std::unique_lock hold(fMutex);
	fArrived.wait(hold, [this] { return fClosed || !fMessages.empty(); });
	return std::exchange(fMessages, {});
}

void MessageQueue::Start()
{
	std::lock_guard hold(fMutex);
	if (!fStarted) {
		fStarted = true;
		// Messages posted before the start were not counted yet; without adding them here, their
		// End() would push the count below zero.
		Activity::Begin(static_cast<std::int64_t>(fMessages.size()));
	}
}

void MessageQueue::DropPending()
{
	// Declared before the lock guard, so the dropped messages are freed after fMutex is released.
	MessageBatch dropped;
	std::lock_guard hold(fMutex);
	dropped.swap(fMessages);
	fUnfinished -= static_cast<std::int64_t>(dropped.size());
	if (fStarted)
		Activity::End(static_cast<std::int64_t>(dropped.size()));
}

void MessageQueue::Close()
{
	{
		std::lock_guard hold(fMutex);
		if (fClosed)
			return;
		fClosed = true;
	}
	DropPending();
	fArrived.notify_all();
}

bool MessageQueue::Done(std::size_t count)
{
	bool started;
	bool finished;
	{
		std::lock_guard hold(fMutex);
		started = fStarted;
		// Taking a message leaves fUnfinished alone: after two posts and one TakeNext() it is
		// still 2, and Done() makes it 1 and returns false.
		finished = (fUnfinished -= static_cast<std::int64_t>(count)) == 0;
	}
	if (started)
		Activity::End(static_cast<std::int64_t>(count));
	return finished;
}

status_t LooperCore::Post(std::unique_ptr<BMessage> message)
{
	bool wasEmpty = false;
	if (!queue.Post(std::move(message), wasEmpty))
		return B_ERROR;
	if (wasEmpty)
		Wake();
	return B_OK;
}

void LooperCore::NoteQuitRefused()
{
	{
		std::lock_guard hold(fStateMutex);
		fRefusals++;
	}
	fStateChanged.notify_all();
}

void LooperCore::NoteLoopEnded()
{
	{
		std::lock_guard hold(fStateMutex);
		fLoopEnded = true;
	}
	fStateChanged.notify_all();
}

bool LooperCore::LoopEnded()
{
	std::lock_guard hold(fStateMutex);
	return fLoopEnded;
}

uint32 LooperCore::QuitRefusals()
{
	std::lock_guard hold(fStateMutex);
	return fRefusals;
}

bool LooperCore::WaitForQuitAnswer(uint32 refusals)
{
	std::unique_lock hold(fStateMutex);
	// Comparing with the count read before the request also catches a refusal that came before
	// this wait: read 1, now 2, so it returns at once.
	fStateChanged.wait(hold, [&] { return fLoopEnded || fRefusals != refusals; });
	return fLoopEnded;
}

}  // namespace kit
