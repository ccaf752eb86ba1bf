#include "Output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr size_t kBlockSize = 128 * 1024;

}  // namespace

Output::Output(int fd) : fFd(fd), fBuffer(kBlockSize) {}

Output::~Output()
{
	Flush();
}

bool Output::Flush()
{
	size_t done = 0;
	while (done < fUsed && fError.empty()) {
		ssize_t count = write(fFd, fBuffer.data() + done, fUsed - done);
		if (count < 0 && errno != EINTR)
			fError = strerror(errno);
		else if (count > 0)
			done += static_cast<size_t>(count);
	}
	fUsed = 0;
	return fError.empty();
}

void Output::MakeRoom(size_t size)
{
	Flush();
	if (size > fBuffer.size())
		fBuffer.resize(size);
}
