// SPDX-License-Identifier: MIT
#include "ZandorRun.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Starts a program with its three standard streams on temporary files, waits for it to end and
// returns its status with the text of both outputs. RunZandor and RunZandorUnprivileged both lead
// to RunZandorThrough, which puts any launcher and the path of zandor before the arguments, and
// Run does the spawning. Since files and not pipes carry the streams, a large output cannot block
// the child while the parent waits.
extern char** environ;

namespace {

// A file in the temporary folder, removed with the object.
class TemporaryFile {
public:
	TemporaryFile()
	{
		// mkstemp writes the name it chose over the X's, so this must be a writable array and is
		// read only afterwards.
		char pattern[] = "/tmp/zandor-test-XXXXXX";
		int fd = mkstemp(pattern);
		EXPECT_GE(fd, 0);
		close(fd);
		fPath = pattern;
	}
	~TemporaryFile() { unlink(fPath.c_str()); }

	const std::string& Path() const { return fPath; }

	// The stream is a temporary object that closes at the end of the statement, so the text is in
	// the file before a child opens it.
	void Write(std::string_view text) const { std::ofstream(fPath, std::ios::binary) << text; }

	std::string Read() const
	{
		std::ifstream file(fPath, std::ios::binary);
		std::stringstream text;
		text << file.rdbuf();
		return text.str();
	}

private:
	std::string fPath;
};

// Runs words[0] with the rest of words as its arguments.
ZandorRun Run(std::vector<std::string> words, std::string_view input)
{
	TemporaryFile in, out, err;
	in.Write(input);
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.Path().c_str(), O_RDONLY, 0);
	posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY, 0);
	posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Path().c_str(), O_WRONLY, 0);
	std::vector<char*> argv;
	for (std::string& word : words)
		argv.push_back(word.data());
	// posix_spawn finds the end of the arguments by this null. The pointers reach into words,
	// which must not change until the spawn.
	argv.push_back(nullptr);
	pid_t pid = 0;
	ZandorRun run;
	// No PATH search takes place, so words[0] must be a path. If the spawn fails, the status stays
	// -1 and both outputs are empty.
	if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
		int status = 0;
		waitpid(pid, &status, 0);
		// A child ended by a signal has no exit status and gives -1.
		run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}
	posix_spawn_file_actions_destroy(&actions);
	run.out = out.Read();
	run.err = err.Read();
	return run;
}

}  // namespace

ZandorRun RunZandor(const std::vector<std::string>& arguments, std::string_view input)
{
	return RunZandorThrough({}, arguments, input);
}

ZandorRun RunZandorThrough(const std::vector<std::string>& launcher,
	const std::vector<std::string>& arguments, std::string_view input)
{
	std::vector<std::string> words = launcher;
	words.push_back(ZANDOR_EXECUTABLE);
	words.insert(words.end(), arguments.begin(), arguments.end());
	return Run(words, input);
}

ZandorRun RunZandorUnprivileged(const std::vector<std::string>& arguments)
{
	// Only root may change its user, so any other user runs zandor directly.
	if (geteuid() != 0)
		return RunZandor(arguments);
	return RunZandorThrough(
		{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}, arguments);
}

std::vector<std::string> LinesOf(const std::string& text)
{
	std::vector<std::string> lines;
	std::istringstream stream(text);
	// A last line counts with or without its line end, and an empty line in between is kept.
	for (std::string line; std::getline(stream, line);)
		lines.push_back(line);
	return lines;
}

std::string TestData(std::string_view name)
{
	return std::string(ZANDOR_TEST_DATA) + "/" + std::string(name);
}
