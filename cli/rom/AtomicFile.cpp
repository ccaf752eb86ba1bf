#include "AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rom {

namespace {

std::string SystemError(const char* what)
{
	return std::string(what) + ": " + std::strerror(errno);
}

// Holds back interrupting signals while a temporary file exists, so that Ctrl-C cannot leave one
// behind; a signal that came meanwhile is delivered when the guard ends, after the clean-up.
class SignalsHeld {
public:
	SignalsHeld()
	{
		sigset_t held;
		sigemptyset(&held);
		for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
			sigaddset(&held, signal);
		sigprocmask(SIG_BLOCK, &held, &previous);
	}
	~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous, nullptr); }
	SignalsHeld(const SignalsHeld&) = delete;
	SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
	sigset_t previous;
};

mode_t NewFileMode()
{
	const mode_t mask = ::umask(0);
	::umask(mask);
	return 0666 & ~mask;
}

std::string WriteAll(int fd, std::span<const uint8_t> bytes)
{
	size_t written = 0;
	while (written < bytes.size()) {
		const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
		if (done < 0 && errno == EINTR)
			continue;
		if (done < 0)
			return SystemError("cannot write");
		written += static_cast<size_t>(done);
	}
	if (::fsync(fd) != 0)
		return SystemError("cannot write");
	return {};
}

// Renames without replacing an existing file; a link and an unlink where the file system cannot.
int RenameNoReplace(const char* from, const char* to)
{
	if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
		return 0;
	if (errno != EINVAL && errno != ENOSYS)
		return -1;
	if (::link(from, to) != 0)
		return -1;
	::unlink(from);
	return 0;
}

std::string MoveIntoPlace(const std::string& from, const std::string& to, Overwrite overwrite)
{
	const int done = overwrite == Overwrite::Replace ? std::rename(from.c_str(), to.c_str())
													 : RenameNoReplace(from.c_str(), to.c_str());
	if (done == 0)
		return {};
	if (errno == EEXIST)
		return "exists already; --force replaces it";
	return SystemError("cannot create");
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
	Overwrite overwrite)
{
	const std::filesystem::path target(path);
	const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
	std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

	SignalsHeld held;
	const int fd = ::mkstemp(temporary.data());
	if (fd < 0)
		return SystemError("cannot create a file in its folder");
	std::string error;
	if (::fchmod(fd, NewFileMode()) != 0)
		error = SystemError("cannot create");
	if (error.empty())
		error = WriteAll(fd, bytes);
	if (::close(fd) != 0 && error.empty())
		error = SystemError("cannot write");
	if (error.empty())
		error = MoveIntoPlace(temporary, path, overwrite);
	if (!error.empty())
		::unlink(temporary.c_str());
	return error;
}

bool IsSameFile(const std::string& first, const std::string& second)
{
	struct stat a, b;
	return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
		a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool FileExists(const std::string& path)
{
	struct stat status;
	return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace rom
