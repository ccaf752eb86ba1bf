// SPDX-License-Identifier: MIT
#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace kit {
namespace {

constexpr mode_t kPrivateMode = S_IRWXU;

const char* TemporaryFolder()
{
	const char* folder = std::getenv("TMPDIR");
	return folder != nullptr && *folder == '/' ? folder : "/tmp";
}

// The folder at path, opened without following a link, or why it cannot be trusted.
Descriptor OpenTrusted(const std::string& path, std::string& why)
{
	Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
	struct stat status;
	if (!folder.IsOpen() || fstat(folder.Get(), &status) != 0) {
		why = path + ": " + std::strerror(errno);
		return Descriptor();
	}
	if (!OwnedByUser(status)) {
		why = path + " belongs to another user";
		return Descriptor();
	}
	if ((status.st_mode & 07777) != kPrivateMode) {
		why = path + " is open to other users";
		return Descriptor();
	}
	return folder;
}

}  // namespace

bool OwnedByUser(const struct stat& status)
{
	return status.st_uid == geteuid();
}

PrivateFolder PrivateFolder::Open()
{
	PrivateFolder folder;
	const char* runtime = std::getenv("XDG_RUNTIME_DIR");
	if (runtime != nullptr && *runtime == '/') {
		folder.fFolder = OpenTrusted(runtime, folder.fWhy);
		if (folder.IsOpen())
			return folder;
	}
	// Made private from the start; one that is already there is checked like any other.
	const std::string own =
		std::string(TemporaryFolder()) + "/varkel-kit-" + std::to_string(geteuid());
	if (mkdir(own.c_str(), kPrivateMode) != 0 && errno != EEXIST) {
		folder.fWhy = own + ": " + std::strerror(errno);
		return folder;
	}
	folder.fFolder = OpenTrusted(own, folder.fWhy);
	return folder;
}

std::string PrivateFolder::PathOf(const std::string& name) const
{
	return "/proc/self/fd/" + std::to_string(fFolder.Get()) + "/" + name;
}

}  // namespace kit
