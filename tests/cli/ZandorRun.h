// SPDX-License-Identifier: MIT
// Runs the built zandor as users do: arguments, a standard input, and what it writes and returns.
#ifndef TESTS_CLI_ZANDOR_RUN_H
#define TESTS_CLI_ZANDOR_RUN_H

#include <string>
#include <string_view>
#include <vector>

struct ZandorRun {
	std::string out;
	std::string err;
	int status = -1;  // the exit status, or -1 when it did not exit
};

ZandorRun RunZandor(const std::vector<std::string>& arguments, std::string_view input = {});

// Runs zandor through a launcher program and its arguments ("/usr/bin/prlimit", "--as=N").
ZandorRun RunZandorThrough(const std::vector<std::string>& launcher,
	const std::vector<std::string>& arguments, std::string_view input = {});

// Runs zandor as a user without privileges (nobody, when the tests run as root), so that a file's
// permissions hold for it.
ZandorRun RunZandorUnprivileged(const std::vector<std::string>& arguments);

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

// The folder of the test fixtures.
std::string TestData(std::string_view name);

#endif  // TESTS_CLI_ZANDOR_RUN_H
