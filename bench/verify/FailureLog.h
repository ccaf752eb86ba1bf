// SPDX-License-Identifier: MIT
// The failures of a run, shared by all worker threads: every one is counted, the first few are kept
// with their message so that the report stays short however many there are.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class FailureLog {
public:
	explicit FailureLog(size_t kept) : fKept(kept) {}

	void Record(std::string message);

	uint64_t Count() const { return fCount.load(); }
	// The kept messages, in the order they were recorded.
	std::vector<std::string> Messages() const;

private:
	const size_t fKept;
	std::atomic<uint64_t> fCount{0};
	mutable std::mutex fLock;
	std::vector<std::string> fMessages;
};
