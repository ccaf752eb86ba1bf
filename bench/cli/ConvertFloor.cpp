// SPDX-License-Identifier: MIT
// The floor of `zandor convert` on the benchmark's lists: the least a program can do to print what
// it prints for them. It reads standard input in blocks, makes one library call a line and writes
// "CODE<tab>PATCH" lines through one output buffer. It knows its input: one code a line, in its
// printed form and upper case, nothing else on the line, each converting without a warning. A code
// that the library refuses gives no line.
// Usage: convert_floor CONSOLE < LIST > OUT
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "Console.h"

namespace {

constexpr size_t kBlockSize = 64 * 1024;

// A line's patch from the library's hexadecimal text, as zandor prints it.
char* PrintPatch(const ConsoleFacts& facts, const HexLayout& layout, const char* hex, char* out)
{
	static constexpr char kDigits[] = "0123456789ABCDEF";
	const unsigned topBits = facts.printedAddressBits >> (4 * (layout.addressDigits - 1)) & 15;
	*out++ =
		kDigits[static_cast<unsigned>(hex[0] <= '9' ? hex[0] - '0' : hex[0] - 'A' + 10) | topBits];
	for (size_t i = 1; i < layout.addressDigits; i++)
		*out++ = hex[i];
	hex += layout.addressDigits;
	if (layout.compareDigits > 0) {
		*out++ = '?';
		for (size_t i = 0; i < layout.compareDigits; i++)
			*out++ = hex[i];
	}
	hex += layout.compareDigits + layout.xorDigits;
	*out++ = ':';
	for (size_t i = 0; i < layout.valueDigits; i++)
		*out++ = hex[i];
	return out;
}

class Floor {
public:
	explicit Floor(const ConsoleFacts& facts) : fFacts(facts), fOut(2 * kBlockSize) {}
	~Floor() { Flush(); }

	void Line(const char* line, size_t length)
	{
		char letters[16];
		size_t count = 0;
		for (size_t i = 0; i < length && count < sizeof letters; i++) {
			if (line[i] != '-')
				letters[count++] = line[i];
		}
		const bool longer = static_cast<int>(count) == fFacts.lengths.longer;
		CString hex = fFacts.codeToHex[longer](CString(letters, static_cast<long>(count)));
		if (hex.GetLength() == 0 || hex[0] == '-')
			return;
		if (fOut.size() - fUsed < length + 32)
			Flush();
		char* out = fOut.data() + fUsed;
		std::memcpy(out, line, length);
		out += length;
		*out++ = '\t';
		out = PrintPatch(fFacts, fFacts.hex[longer], hex.String(), out);
		*out++ = '\n';
		fUsed = static_cast<size_t>(out - fOut.data());
	}

private:
	void Flush()
	{
		for (size_t done = 0; done < fUsed;) {
			const ssize_t count = write(STDOUT_FILENO, fOut.data() + done, fUsed - done);
			if (count <= 0)
				break;
			done += static_cast<size_t>(count);
		}
		fUsed = 0;
	}

	const ConsoleFacts& fFacts;
	std::vector<char> fOut;
	size_t fUsed = 0;
};

}  // namespace

int main(int argc, char** argv)
{
	const std::optional<Console> console = argc == 2 ? ConsoleNamed(argv[1]) : std::nullopt;
	if (!console) {
		std::fputs("usage: convert_floor CONSOLE < LIST > OUT\n", stderr);
		return 2;
	}
	Floor floor(FactsOf(*console));
	std::vector<char> block(kBlockSize);
	size_t held = 0;
	for (;;) {
		const ssize_t count = read(STDIN_FILENO, block.data() + held, block.size() - held);
		if (count <= 0)
			break;
		held += static_cast<size_t>(count);
		const char* start = block.data();
		const char* end = block.data() + held;
		while (const char* newline = static_cast<const char*>(memchr(start, '\n', end - start))) {
			floor.Line(start, static_cast<size_t>(newline - start));
			start = newline + 1;
		}
		held = static_cast<size_t>(end - start);
		std::memmove(block.data(), start, held);
	}
	return 0;
}
