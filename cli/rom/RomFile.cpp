#include "RomFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rom {

namespace {

// Closes the descriptor on every way out.
struct FileDescriptor {
	int fd;
	~FileDescriptor() { if (fd >= 0) ::close(fd); }
};

std::string SystemError(const char* what)
{
	return std::string(what) + ": " + std::strerror(errno);
}

std::string CheckKind(const struct stat& status)
{
	if (S_ISDIR(status.st_mode))
		return "is a directory, not a ROM file";
	if (!S_ISREG(status.st_mode))
		return "is not a regular file";
	if (status.st_size == 0)
		return "is empty";
	if (static_cast<unsigned long long>(status.st_size) > kMaxRomSize)
		return "is larger than 16 MiB (" + std::to_string(status.st_size) + " bytes)";
	return {};
}

}  // namespace

RomRead ReadRom(const std::string& path)
{
	RomRead result;
	// O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
	FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
	struct stat status;
	if (file.fd < 0) {
		result.error = SystemError("cannot open");
		return result;
	}
	if (::fstat(file.fd, &status) != 0) {
		result.error = SystemError("cannot read");
		return result;
	}
	result.error = CheckKind(status);
	if (!result.error.empty())
		return result;

	// One byte more than fstat gave is asked for, so a file that grew meanwhile is noticed.
	result.bytes.resize(static_cast<size_t>(status.st_size) + 1);
	size_t filled = 0;
	while (filled < result.bytes.size()) {
		const ssize_t got = ::read(file.fd, result.bytes.data() + filled,
			result.bytes.size() - filled);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0) {
			result.error = SystemError("cannot read");
			break;
		}
		if (got == 0)
			break;
		filled += static_cast<size_t>(got);
	}
	if (result.error.empty() && filled != static_cast<size_t>(status.st_size))
		result.error = "changed while it was being read";
	result.bytes.resize(result.error.empty() ? filled : 0);
	return result;
}

}  // namespace rom
