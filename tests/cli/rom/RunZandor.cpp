/*
 * Runs the zandor executable in a child process, captures its two output streams and returns them
 * with its exit status. RunZandor puts the input in a temporary file and the outputs on pipes,
 * forks, and lets Drain empty both pipes before it waits for the child. A child that writes
 * nothing for 30 seconds is killed and reported with status -1.
 */
#include "RunZandor.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads both pipes to their ends at once, so that neither fills up while the other is read; false
// when the command went quiet for too long without ending.
bool Drain(int outFd, int errFd, Ran& run)
{
	pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
	std::string* texts[2] = {&run.out, &run.err};
	int open = 2;
	while (open > 0) {
		if (::poll(fds, 2, 30000) <= 0)
			return false;
		for (int i = 0; i < 2; ++i) {
			if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
				continue;
			char buffer[65536];
			const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
			if (got > 0) {
				texts[i]->append(buffer, size_t(got));
			} else {
				::close(fds[i].fd);
				// poll skips a negative descriptor and sets its revents to 0, so an ended pipe is
				// not read again.
				fds[i].fd = -1;
				--open;
			}
		}
	}
	return true;
}

}  // namespace

Ran RunZandor(const std::vector<std::string>& arguments, const std::string& input, RunLimits limits)
{
	FILE* stdinFile = std::tmpfile();
	std::fwrite(input.data(), 1, input.size(), stdinFile);
	// Flushes the text to the file and moves the offset, which the child shares, back to 0.
	std::rewind(stdinFile);
	int out[2], err[2];
	if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
		std::abort();
	std::vector<char*> argv = {const_cast<char*>(ZANDOR_EXECUTABLE)};
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);

	const pid_t child = ::fork();
	if (child == 0) {
		::dup2(::fileno(stdinFile), STDIN_FILENO);
		::dup2(out[1], STDOUT_FILENO);
		::dup2(err[1], STDERR_FILENO);
		if (limits.fileSizeLimit >= 0) {
			// An ignored signal stays ignored across execv, so a write past the limit fails with
			// EFBIG instead of killing zandor.
			std::signal(SIGXFSZ, SIG_IGN);
			const rlimit limit{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
			::setrlimit(RLIMIT_FSIZE, &limit);
		}
		::execv(ZANDOR_EXECUTABLE, argv.data());
		::_exit(127);
	}
	::close(out[1]);
	::close(err[1]);
	std::fclose(stdinFile);
	Ran run;
	if (!Drain(out[0], err[0], run))
		::kill(child, SIGKILL);
	int status = 0;
	::waitpid(child, &status, 0);
	run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return run;
}
