// SPDX-License-Identifier: MIT
// Reads a text stream one line at a time in constant memory: a byte-order mark at its start and
// the carriage return of Windows line ends are dropped. A line longer than the reader's buffer is
// given as too long, never cut into pieces that would read as lines of their own.
#ifndef CLI_LINE_READER_H
#define CLI_LINE_READER_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Line {
	std::string_view text;  // valid until the next call of Next
	long number = 0;        // counting from 1
	bool tooLong = false;   // text is empty then
};

class LineReader {
public:
	static constexpr size_t kLongestLine = 64 * 1024;
	// Why a line that is too long is not read.
	static std::string TooLongReason();

	// Reads from fd, which stays open and owned by the caller. beforeRead, if given, runs
	// before each read from fd, which may wait: a caller writes out what it holds there.
	explicit LineReader(int fd, std::function<void()> beforeRead = {});

	// The next line, or false at the end of the stream or on a read error (see Error).
	bool Next(Line& line);
	// Why reading stopped before the end, or empty.
	const std::string& Error() const { return fError; }

private:
	bool Fill();
	bool SkipRestOfLine();

	int fFd;
	std::function<void()> fBeforeRead;
	std::vector<char> fBuffer;
	size_t fStart = 0;
	size_t fEnd = 0;
	long fNumber = 0;
	bool fAtEnd = false;
	bool fAtStart = true;
	std::string fError;
};

#endif  // CLI_LINE_READER_H
