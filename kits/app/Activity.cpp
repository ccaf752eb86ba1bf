// SPDX-License-Identifier: MIT
#include "Activity.h"

namespace kit {

// Keeps one process-wide count of pending work behind a mutex: Begin() raises it, End() lowers it
// and wakes the waiters, and IsIdle() compares it with zero.
Activity& Activity::Instance()
{
	// Never destroyed: window threads may still count down while the process exits.
	static Activity* const instance = new Activity;
	return *instance;
}

void Activity::Begin(std::int64_t count)
{
	Activity& self = Instance();
	std::lock_guard lock(self.fMutex);
	self.fPending += count;
}

void Activity::End(std::int64_t count)
{
	Activity& self = Instance();
	{
		std::lock_guard lock(self.fMutex);
		self.fPending -= count;
	}
	self.fChanged.notify_all();
}

bool Activity::IsIdle()
{
	Activity& self = Instance();
	std::lock_guard lock(self.fMutex);
	return self.fPending == 0;
}

void Activity::WaitForChange(std::chrono::milliseconds timeout)
{
	Activity& self = Instance();
	std::unique_lock lock(self.fMutex);
	// With 3 pending, an End() wakes the waiter at 2, while a Begin() alone notifies nobody.
	const std::int64_t seen = self.fPending;
	self.fChanged.wait_for(lock, timeout, [&] { return self.fPending != seen; });
}

}  // namespace kit
