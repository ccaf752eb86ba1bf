// SPDX-License-Identifier: MIT
// Standard output for many short lines: written in large blocks, and out at once where the
// caller says so (before it waits for input, before a message on standard error). Control
// characters in what is written come out escaped.
#ifndef CLI_OUTPUT_H
#define CLI_OUTPUT_H

#include <string>
#include <string_view>
#include <vector>

#include "Escaping.h"
#include "ShortCopy.h"

class Output {
public:
	explicit Output(int fd);
	~Output();
	Output(const Output&) = delete;
	Output& operator=(const Output&) = delete;

	void Write(std::string_view text)
	{
		if (MayHoldControls(text))
			WriteEscaped(text);
		else
			WriteOwn(text);
	}

	// A text of the program's own making, such as a printed code or patch, that holds no control
	// character: written as it is, without looking.
	void WriteOwn(std::string_view text)
	{
		if (text.size() > fBuffer.size() - fUsed)
			MakeRoom(text.size());
		CopyShort(text.data(), text.size(), fBuffer.data() + fUsed);
		fUsed += text.size();
	}

	// One of the output's own characters: a separator or a line end, never a file's text.
	void Write(char c)
	{
		if (fUsed == fBuffer.size())
			MakeRoom(1);
		fBuffer[fUsed++] = c;
	}

	// Writes out what is held; false, with Error set, when the output refuses it.
	bool Flush();
	// Before a message on standard error: writes out what is held when both streams go to one
	// file or terminal, so that they keep their order there; else the output keeps its blocks.
	void BeforeMessage()
	{
		if (fSharesStandardError)
			Flush();
	}
	const std::string& Error() const { return fError; }

private:
	void MakeRoom(size_t size);
	void WriteEscaped(std::string_view text);

	int fFd;
	bool fSharesStandardError;
	std::vector<char> fBuffer;
	size_t fUsed = 0;
	std::string fError;
	std::string fEscaped;
};

#endif  // CLI_OUTPUT_H
