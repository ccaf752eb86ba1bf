// SPDX-License-Identifier: MIT
#include "FailureLog.h"

void FailureLog::Record(std::string message)
{
	// fetch_add returns the old count, so with fKept 20 callers seeing 0-19 store; later ones skip
	// the lock.
	if (fCount.fetch_add(1) >= fKept)
		return;
	std::lock_guard<std::mutex> lock(fLock);
	fMessages.push_back(std::move(message));
}

std::vector<std::string> FailureLog::Messages() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fMessages;
}
