// SPDX-License-Identifier: MIT
// The cross-thread part of a looper, shared (shared_ptr) by the looper object, its thread and the
// GUI thread's mirrors, so that it outlives a looper that quits and frees itself.
//
// Lock order, for the whole kit: the GUI thread may wait for a looper's lock; a window's thread
// never waits for the GUI thread. Posting a message never waits for any looper lock.
#ifndef KIT_LOOPER_CORE_H
#define KIT_LOOPER_CORE_H

#include <Message.h>
#include <SupportDefs.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class BLooper;

namespace kit {

using MessageBatch = std::deque<std::unique_ptr<BMessage>>;

// The looper lock: recursive, and it knows which thread holds it.
class LooperLock {
public:
	void Lock();
	void Unlock();
	bool IsHeldByCaller() const;
	// Gives up every hold the calling thread has.
	void ReleaseAllHolds();

private:
	std::recursive_mutex fMutex;
	std::atomic<std::thread::id> fOwner{};
	int32 fDepth = 0;  // touched only by the owner
};

// The message queue: post, then wake. Messages count as activity once the looper runs. A message
// is unfinished from its posting until it has been handled or dropped.
class MessageQueue {
public:
	~MessageQueue();

	// Appends the message; false if the queue is closed, and then the message is dropped.
	// wasEmpty tells whether the looper has to be woken.
	bool Post(std::unique_ptr<BMessage> message, bool& wasEmpty);
	// The oldest pending message, or null, without waiting.
	std::unique_ptr<BMessage> TakeNext();
	// Blocks until a message arrives; an empty batch once the queue is closed.
	MessageBatch WaitAndTakeAll();
	// From now on pending and new messages count as activity.
	void Start();
	// Drops pending messages; new ones are accepted.
	void DropPending();
	// Drops pending messages and refuses new ones.
	void Close();
	// Reports that one message taken from the queue has been handled or dropped; true when no
	// message is left unfinished.
	bool Done(std::size_t count = 1);
	// Whether a message posted is still waiting or being handled; from any thread.
	bool HasUnfinished() const { return fUnfinished.load() > 0; }

private:
	std::mutex fMutex;
	std::condition_variable fArrived;
	MessageBatch fMessages;
	bool fStarted = false;
	bool fClosed = false;
	std::atomic<std::int64_t> fUnfinished{0};  // changed under fMutex
};

// Thrown by Quit() on the looper's own thread, caught by the loop, which then frees the looper:
// Quit() never returns there, and the looper is freed with nothing of it left on the stack.
struct LooperQuit {};

class LooperCore {
public:
	LooperCore() = default;
	virtual ~LooperCore() = default;
	LooperCore(const LooperCore&) = delete;
	LooperCore& operator=(const LooperCore&) = delete;

	// Queues a message; B_ERROR (and the message is dropped) once the looper has quit.
	status_t Post(std::unique_ptr<BMessage> message);

	// Recorded by the loop when a quit request was refused, and when the loop has ended.
	void NoteQuitRefused();
	void NoteLoopEnded();
	bool LoopEnded();
	// Waits until the loop ends (true) or refuses a quit request after `refusals` refusals (false).
	bool WaitForQuitAnswer(uint32 refusals);
	uint32 QuitRefusals();

	// Whether the calling thread is the looper's own loop thread.
	bool OnLoopThread() const { return loopStarted && loopThread == std::this_thread::get_id(); }

	LooperLock lock;
	MessageQueue queue;
	BLooper* looper = nullptr;  // null once the looper is freed; written under the lock
	// A loop on a thread of its own (a window's): started once, with the lock held.
	std::atomic<bool> loopStarted{false};
	std::thread::id loopThread;
	BMessage* current = nullptr;  // the message being handled; under the lock

protected:
	// Called after a message arrives in an empty queue.
	virtual void Wake() {}

private:
	std::mutex fStateMutex;
	std::condition_variable fStateChanged;
	uint32 fRefusals = 0;
	bool fLoopEnded = false;
};

}  // namespace kit

#endif  // KIT_LOOPER_CORE_H
