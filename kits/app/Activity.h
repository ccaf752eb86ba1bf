// SPDX-License-Identifier: MIT
// Counts the work the kits have in flight: messages queued for a running looper or being handled,
// and calls queued for the GUI thread. Zero means every looper is idle and every mirror current;
// the test helper Settle() waits for that.
#ifndef KIT_ACTIVITY_H
#define KIT_ACTIVITY_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kit {

class Activity {
public:
	static void Begin(std::int64_t count = 1);
	static void End(std::int64_t count = 1);
	static bool IsIdle();
	// Waits until the count changes or the timeout passes.
	static void WaitForChange(std::chrono::milliseconds timeout);

private:
	static Activity& Instance();

	std::mutex fMutex;
	std::condition_variable fChanged;
	std::int64_t fPending = 0;
};

}  // namespace kit

#endif  // KIT_ACTIVITY_H
