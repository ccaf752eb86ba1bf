// SPDX-License-Identifier: MIT
#include "Output.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "Messages.h"

namespace {

// Gathers output in fBuffer and writes it to the descriptor when the buffer is full, on Flush or
// on destruction. The constructor decides once whether messages may be held back, which it allows
// only when standard error is another file.
constexpr size_t kBlockSize = 128 * 1024;

// Whether fd and standard error are one open file, pipe or terminal, where their lines meet.
bool SharesStandardError(int fd)
{
	struct stat ours;
	struct stat messages;
	// If either cannot be examined they count as shared, which costs extra writes but keeps the
	// order.
	if (fstat(fd, &ours) != 0 || fstat(STDERR_FILENO, &messages) != 0)
		return true;
	return ours.st_dev == messages.st_dev && ours.st_ino == messages.st_ino;
}

}  // namespace

Output::Output(int fd) : fFd(fd), fSharesStandardError(SharesStandardError(fd)), fBuffer(kBlockSize)
{
	if (!fSharesStandardError)
		HoldMessages();
}

Output::~Output()
{
	Flush();
}

bool Output::Flush()
{
	FlushMessages();
	size_t done = 0;
	// An error is kept: later flushes write nothing and drop what was held.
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

void Output::WriteEscaped(std::string_view text)
{
	fEscaped.clear();
	AppendEscaped(fEscaped, text);
	if (fEscaped.size() > fBuffer.size() - fUsed)
		MakeRoom(fEscaped.size());
	CopyShort(fEscaped.data(), fEscaped.size(), fBuffer.data() + fUsed);
	fUsed += fEscaped.size();
}

void Output::MakeRoom(size_t size)
{
	Flush();
	// A text larger than the whole buffer enlarges it, so the caller can copy it in one piece.
	if (size > fBuffer.size())
		fBuffer.resize(size);
}
