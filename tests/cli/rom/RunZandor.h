// Runs the built zandor as a user does: arguments, a standard input, and what it writes to its
// standard output and standard error, with its exit status.
#ifndef RUN_ZANDOR_H
#define RUN_ZANDOR_H

#include <string>
#include <vector>

struct Ran {
	std::string out;
	std::string err;
	int status = -1;  // the exit status, or -1 when it did not exit
};

struct RunLimits {
	long fileSizeLimit = -1;  // bytes; a write past it fails as on a full disk
};

Ran RunZandor(const std::vector<std::string>& arguments, const std::string& input = {},
	RunLimits limits = {});

#endif  // RUN_ZANDOR_H
