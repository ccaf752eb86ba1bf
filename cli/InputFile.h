// SPDX-License-Identifier: MIT
// A file to read by its path, "-" for standard input: opened for reading and closed when done,
// but standard input, which is never closed.
#ifndef CLI_INPUT_FILE_H
#define CLI_INPUT_FILE_H

#include <fcntl.h>
#include <unistd.h>

#include <string>

class InputFile {
public:
	explicit InputFile(const std::string& path) :
		fFd(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC)),
		fOwned(path != "-")
	{
	}
	~InputFile()
	{
		if (fOwned && fFd >= 0)
			close(fFd);
	}
	InputFile(const InputFile&) = delete;
	InputFile& operator=(const InputFile&) = delete;

	// The descriptor, or -1 with errno set when the file could not be opened.
	int Fd() const { return fFd; }

private:
	int fFd;
	bool fOwned;
};

#endif  // CLI_INPUT_FILE_H
