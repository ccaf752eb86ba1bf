// SPDX-License-Identifier: MIT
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

// While a file is written: interrupting signals are held back, so that Ctrl-C cannot leave a
// named temporary file behind (a signal that came meanwhile is delivered when the guard ends,
// after the clean-up), and SIGXFSZ is ignored, so that a file size limit (`ulimit -f`) fails the
// write with EFBIG and its message instead of killing the process.
class WritingGuard {
public:
	WritingGuard()
	{
		sigset_t held;
		sigemptyset(&held);
		for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
			sigaddset(&held, signal);
		sigprocmask(SIG_BLOCK, &held, &fPreviousMask);
		struct sigaction ignore = {};
		ignore.sa_handler = SIG_IGN;
		sigemptyset(&ignore.sa_mask);
		sigaction(SIGXFSZ, &ignore, &fPreviousSizeAction);
	}
	~WritingGuard()
	{
		sigaction(SIGXFSZ, &fPreviousSizeAction, nullptr);
		sigprocmask(SIG_SETMASK, &fPreviousMask, nullptr);
	}
	WritingGuard(const WritingGuard&) = delete;
	WritingGuard& operator=(const WritingGuard&) = delete;

private:
	sigset_t fPreviousMask;
	struct sigaction fPreviousSizeAction;
};

const char* KindOf(mode_t mode)
{
	if (S_ISDIR(mode))
		return "a directory";
	if (S_ISFIFO(mode))
		return "a FIFO";
	if (S_ISSOCK(mode))
		return "a socket";
	if (S_ISCHR(mode) || S_ISBLK(mode))
		return "a device";
	return "a special file";
}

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
	return {};
}

std::string WriteAndSync(int fd, std::span<const uint8_t> bytes)
{
	std::string error = WriteAll(fd, bytes);
	if (error.empty() && ::fsync(fd) != 0)
		error = SystemError("cannot write");
	return error;
}

std::string Placed(int done)
{
	if (done == 0)
		return {};
	if (errno == EEXIST)
		return "exists already; --force replaces it";
	return SystemError("cannot create");
}

// The temporary file's own name in a folder: short, so that a file name of the longest length the
// file system takes still fits beside it.
std::string TemporaryName(const std::filesystem::path& folder)
{
	return (folder / ".zandor-XXXXXX").string();
}

// Gives an unnamed file a name; fails with EEXIST rather than replace a file there.
int LinkUnnamed(int fd, const std::string& path)
{
	const std::string self = "/proc/self/fd/" + std::to_string(fd);
	if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
		return 0;
	if (errno != ENOENT)
		return -1;
	// Without /proc; this form needs CAP_DAC_READ_SEARCH.
	return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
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

// A file written in place of path, whole before it gets path's name.
class TemporaryFile {
public:
	TemporaryFile(const std::string& path, const std::filesystem::path& folder) : fPath(path)
	{
		fFd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
		if (fFd >= 0)
			return;
		fName = TemporaryName(folder);
		fFd = ::mkstemp(fName.data());
		if (fFd < 0) {
			fError = SystemError("cannot create a file in its folder");
			fName.clear();
		} else if (::fchmod(fFd, NewFileMode()) != 0) {
			fError = SystemError("cannot create");
		}
	}
	~TemporaryFile()
	{
		if (fFd >= 0)
			::close(fFd);
		if (!fName.empty())
			::unlink(fName.c_str());
	}
	TemporaryFile(const TemporaryFile&) = delete;
	TemporaryFile& operator=(const TemporaryFile&) = delete;

	std::string Write(std::span<const uint8_t> bytes)
	{
		if (fError.empty())
			fError = WriteAndSync(fFd, bytes);
		return fError;
	}

	// Gives the written file path's name, replacing a regular file there only when told.
	std::string Place(Overwrite overwrite)
	{
		if (fName.empty()) {
			if (LinkUnnamed(fFd, fPath) == 0)
				return {};
			if (errno != EEXIST || overwrite == Overwrite::Refuse)
				return Placed(-1);
		}
		if (overwrite == Overwrite::Refuse)
			return Renamed(RenameNoReplace(fName.c_str(), fPath.c_str()));
		// A regular file is in the way: it is replaced in one rename, through a name of our own.
		if (std::string refusal = RefusalToWrite(fPath, overwrite); !refusal.empty())
			return refusal;
		if (fName.empty() && !NameUnnamed())
			return SystemError("cannot create");
		return Renamed(std::rename(fName.c_str(), fPath.c_str()));
	}

private:
	// The temporary name is gone once renamed to path.
	std::string Renamed(int done)
	{
		const std::string result = Placed(done);
		if (done == 0)
			fName.clear();
		return result;
	}

	// An unnamed file gets a temporary name of its own, for rename() to replace path with.
	bool NameUnnamed()
	{
		const std::filesystem::path folder = std::filesystem::path(fPath).parent_path();
		for (int attempt = 0; attempt < 100; ++attempt) {
			std::string name = TemporaryName(folder.empty() ? "." : folder);
			const int probe = ::mkstemp(name.data());
			if (probe < 0)
				return false;
			// The name is ours now; the link takes its place.
			::close(probe);
			::unlink(name.c_str());
			if (LinkUnnamed(fFd, name) == 0) {
				fName = std::move(name);
				return true;
			}
			if (errno != EEXIST)
				return false;
		}
		return false;
	}

	std::string fPath;
	std::string fName;  // the temporary file's name, empty while it has none
	int fFd = -1;
	std::string fError;
};

}  // namespace

std::string RefusalToWrite(const std::string& path, Overwrite overwrite)
{
	struct stat status;
	if (::lstat(path.c_str(), &status) != 0)
		return {};
	// A symbolic link is replaced itself, yet what it leads to is what its name stands for.
	if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0)
		status.st_mode = S_IFREG;
	if (!S_ISREG(status.st_mode))
		return std::string("is ") + KindOf(status.st_mode) +
			", not a regular file; '-o -' writes to standard output";
	if (overwrite == Overwrite::Refuse)
		return "exists already; --force replaces it";
	return {};
}

std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
	Overwrite overwrite)
{
	if (std::string refusal = RefusalToWrite(path, overwrite); !refusal.empty())
		return refusal;
	const std::filesystem::path target(path);
	const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
	WritingGuard guard;
	TemporaryFile file(path, folder);
	if (std::string error = file.Write(bytes); !error.empty())
		return error;
	return file.Place(overwrite);
}

std::string WriteToDescriptor(int fd, std::span<const uint8_t> bytes)
{
	WritingGuard guard;
	return WriteAll(fd, bytes);
}

bool IsSameFile(const std::string& first, const std::string& second)
{
	struct stat a, b;
	return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
		a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace rom
