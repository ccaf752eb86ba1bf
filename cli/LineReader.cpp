// SPDX-License-Identifier: MIT
#include "LineReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string LineReader::TooLongReason()
{
	return "the line is longer than " + std::to_string(kLongestLine) + " characters";
}

LineReader::LineReader(int fd, std::function<void()> beforeRead) :
	fFd(fd),
	fBeforeRead(std::move(beforeRead)),
	fBuffer(kLongestLine + 1)
{
}

bool LineReader::Next(Line& line)
{
	for (;;) {
		// A byte-order mark is looked for before anything of the stream is taken.
		if (fAtStart && !fAtEnd) {
			if (!Fill())
				return false;
			continue;
		}
		const char* begin = fBuffer.data() + fStart;
		const char* newline = static_cast<const char*>(memchr(begin, '\n', fEnd - fStart));
		if (newline != nullptr || (fAtEnd && fStart < fEnd)) {
			size_t length =
				newline != nullptr ? static_cast<size_t>(newline - begin) : fEnd - fStart;
			fStart += length + (newline != nullptr ? 1 : 0);
			if (length > 0 && begin[length - 1] == '\r')
				length--;
			line = Line{std::string_view(begin, length), ++fNumber, false};
			return true;
		}
		if (fAtEnd)
			return false;
		if (fEnd - fStart == fBuffer.size()) {
			// No line end in a full buffer: the line is given as too long, without its text.
			if (!SkipRestOfLine())
				return false;
			line = Line{std::string_view(), ++fNumber, true};
			return true;
		}
		if (!Fill())
			return false;
	}
}

// Moves what is left to the front of the buffer and reads more after it.
bool LineReader::Fill()
{
	if (fStart > 0) {
		memmove(fBuffer.data(), fBuffer.data() + fStart, fEnd - fStart);
		fEnd -= fStart;
		fStart = 0;
	}
	if (fBeforeRead)
		fBeforeRead();
	ssize_t count;
	do
		count = read(fFd, fBuffer.data() + fEnd, fBuffer.size() - fEnd);
	while (count < 0 && errno == EINTR);
	if (count < 0) {
		fError = strerror(errno);
		fAtEnd = true;
		fStart = fEnd = 0;
		return false;
	}
	if (count == 0)
		fAtEnd = true;
	fEnd += static_cast<size_t>(count);
	if (fAtStart && (fEnd >= kByteOrderMark.size() || fAtEnd)) {
		fAtStart = false;
		if (std::string_view(fBuffer.data(), fEnd).starts_with(kByteOrderMark))
			fStart = kByteOrderMark.size();
	}
	return true;
}

bool LineReader::SkipRestOfLine()
{
	for (;;) {
		fStart = fEnd;
		if (!Fill())
			return false;
		const char* begin = fBuffer.data() + fStart;
		const char* newline = static_cast<const char*>(memchr(begin, '\n', fEnd - fStart));
		if (newline != nullptr) {
			fStart += static_cast<size_t>(newline - begin) + 1;
			return true;
		}
		if (fAtEnd) {
			fStart = fEnd;
			return true;
		}
	}
}
