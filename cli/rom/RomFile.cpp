// SPDX-License-Identifier: MIT
#include "RomFile.h"

#include "ZipMember.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rom {

namespace {

// Closes the descriptor on every way out; a mapping outlives it.
struct FileDescriptor {
	int fd;
	~FileDescriptor()
	{
		// A failed open leaves -1 here, which must not be closed.
		if (fd >= 0)
			::close(fd);
	}
};

// Call it straight after the system call that failed, since a later call may overwrite errno.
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
	// An empty file has to be caught here, as mmap fails on a length of zero.
	if (status.st_size == 0)
		return "is empty";
	if (static_cast<unsigned long long>(status.st_size) > kMaxRomSize)
		return "is larger than 16 MiB (" + std::to_string(status.st_size) + " bytes)";
	return {};
}

// The message of a mapped file that shrank under the process, ready before it may be needed: a
// signal handler may only write it out.
char gShrunkMessage[512];
size_t gShrunkLength = 0;

void ExitOnShrunkFile(int)
{
	// write and _exit may both be called from a signal handler; _exit also skips destructors and
	// exit handlers, which may not.
	[[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, gShrunkMessage, gShrunkLength);
	::_exit(2);
}

// Reading a mapped page that lies past the file's new end raises SIGBUS. The handler and its
// message belong to the whole process, so a second call makes the message name the later path.
void GuardMapping(const std::string& path)
{
	const std::string message = "zandor: " + path + ": changed while it was being read\n";
	gShrunkLength = std::min(message.size(), sizeof gShrunkMessage);
	std::memcpy(gShrunkMessage, message.data(), gShrunkLength);
	struct sigaction action = {};
	action.sa_handler = ExitOnShrunkFile;
	sigemptyset(&action.sa_mask);
	::sigaction(SIGBUS, &action, nullptr);
}

}  // namespace

// The source is left with no mapping, so its destructor cannot unmap the pages this object now
// owns.
RomImage::RomImage(RomImage&& other) noexcept :
	fMapped(std::exchange(other.fMapped, nullptr)),
	fSize(std::exchange(other.fSize, 0)),
	fOwned(std::move(other.fOwned))
{
}

// Swapping hands the old mapping to other, whose destructor unmaps it.
RomImage& RomImage::operator=(RomImage&& other) noexcept
{
	std::swap(fMapped, other.fMapped);
	std::swap(fSize, other.fSize);
	std::swap(fOwned, other.fOwned);
	return *this;
}

RomImage::~RomImage()
{
	if (fMapped)
		::munmap(const_cast<uint8_t*>(fMapped), fSize);
}

RomRead ReadRom(const std::string& path)
{
	RomRead result;
	// O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
	FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
	if (file.fd < 0) {
		result.error = SystemError("cannot open");
		return result;
	}
	struct stat status;
	// Asks the open descriptor rather than the path, so the file checked is the one mapped even if
	// the path is replaced meanwhile.
	if (::fstat(file.fd, &status) != 0) {
		result.error = SystemError("cannot read");
		return result;
	}
	result.error = CheckKind(status);
	if (!result.error.empty())
		return result;
	const size_t size = static_cast<size_t>(status.st_size);
	void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
	if (bytes == MAP_FAILED) {
		result.error = SystemError("cannot read");
		return result;
	}
	// Installed before the first read of the mapped bytes, which the archive test below makes.
	GuardMapping(path);
	result.image = RomImage(static_cast<const uint8_t*>(bytes), size);
	if (IsZipArchive(result.image.Bytes())) {
		// The archive's mapping must stay until its member is unpacked. The assignment below then
		// swaps it into a temporary, which unmaps it; on an error the image is left empty.
		ZipMember member = ReadOnlyMember(result.image.Bytes(), kMaxRomSize);
		result.error = std::move(member.error);
		result.image = result.error.empty() ? RomImage(std::move(member.bytes)) : RomImage();
	}
	return result;
}

}  // namespace rom
