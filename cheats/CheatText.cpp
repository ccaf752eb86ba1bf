// SPDX-License-Identifier: MIT
#include "CheatText.h"

#include "CheatFormats.h"
#include "TextScan.h"

// Cuts text into lines and gives the format readers their shared checks, number conversions and
// messages. A TextLine only points into the text given to TextLines, so that text must outlive it.
// Each line comes both without its line end, for parsing, and with it, so that the bytes of all
// lines in a row give the text again.
TextLines::TextLines(std::string_view text) : fText(text) {}

bool TextLines::Next(TextLine& line)
{
	// A line end at the very end of the text starts no further empty line: "a\n" is one line.
	if (fAt >= fText.size())
		return false;
	size_t start = fAt;
	size_t end = fText.find('\n', start);
	size_t next = end == std::string_view::npos ? fText.size() : end + 1;
	if (end == std::string_view::npos)
		end = fText.size();
	// The first test keeps an empty line from looking at the byte before its start. For "ab\r\ncd"
	// the '\n' is at 3, so the text is "ab", the bytes are "ab\r\n" and the next line starts at 4.
	size_t textEnd = end > start && fText[end - 1] == '\r' ? end - 1 : end;
	line.text = fText.substr(start, textEnd - start);
	line.bytes = fText.substr(start, next - start);
	line.number = ++fNumber;
	fAt = next;
	return true;
}

bool TextLines::NextOfCheats(TextLine& line, std::string& error)
{
	if (!Next(line))
		return false;
	if (std::optional<std::string> fault = LongLineFault(line)) {
		error = *fault;
		return false;
	}
	return true;
}

std::optional<std::string> LongLineFault(const TextLine& line)
{
	if (line.text.size() <= kLongestCheatText)
		return std::nullopt;
	return LineFault(line.number,
		"the line is longer than " + std::to_string(kLongestCheatText) + " characters");
}

bool IsUtf8(std::string_view text)
{
	size_t i = 0;
	while (i < text.size()) {
		unsigned char c = static_cast<unsigned char>(text[i]);
		// The leading bits give the length of the sequence: 0xE2 shifted by 4 is 14, so three
		// bytes. A continuation byte in this place gets 0 and is refused.
		size_t length = c < 0x80 ? 1
			: (c >> 5) == 6      ? 2
			: (c >> 4) == 14     ? 3
			: (c >> 3) == 30     ? 4
								 : 0;
		// 0xC0 and 0xC1 could only start overlong forms of ASCII characters. The length test keeps
		// the loop below inside the text.
		if (length == 0 || (length > 1 && c < 0xC2) || i + length > text.size())
			return false;
		for (size_t k = 1; k < length; k++) {
			if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
				return false;
		}
		i += length;
	}
	return true;
}

std::optional<uint32_t> HexNumber(std::string_view digits)
{
	// Eight digits of four bits each just fill the 32-bit value.
	if (digits.empty() || digits.size() > 8)
		return std::nullopt;
	uint32_t value = 0;
	for (char c : digits) {
		int digit = c >= '0' && c <= '9' ? c - '0'
			: c >= 'a' && c <= 'f'       ? c - 'a' + 10
			: c >= 'A' && c <= 'F'       ? c - 'A' + 10
										 : -1;
		if (digit < 0)
			return std::nullopt;
		value = value * 16 + static_cast<uint32_t>(digit);
	}
	return value;
}

std::string HexDigits(uint32_t value, int digits, bool upper)
{
	std::string_view alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
	std::string text(static_cast<size_t>(digits), '0');
	// Fills from the last digit backwards: 9 in two digits is "09". Bits beyond the asked digits
	// are dropped, so the caller picks a width that holds the value.
	for (int i = digits - 1; i >= 0; i--) {
		text[static_cast<size_t>(i)] = alphabet[value & 15];
		value >>= 4;
	}
	return text;
}

std::string LineFault(long line, std::string_view message)
{
	return "line " + std::to_string(line) + ": " + std::string(message);
}

bool HoldsConsole(CheatFile& file, Console console, std::string_view formatName, std::string& error)
{
	// A console that is not set yet is no conflict; on a conflict the file keeps the one it had.
	if (file.console && *file.console != console) {
		error = std::string(formatName) + " holds " + std::string(ConsoleTitle(console)) +
			" cheats, not " + std::string(ConsoleTitle(*file.console)) + " ones";
		return false;
	}
	file.console = console;
	return true;
}

std::string Quoted(std::string_view text)
{
	std::string quoted = "'";
	for (char c : text)
		quoted += c == '\n' || c == '\r' ? ' ' : c;
	return quoted + "'";
}

// The returned reference holds only until another entry is added. The index counts from 0, while
// the line counts from 1.
CheatEntry& StartEntry(CheatFile& file, const TextLine& line, std::string& pending)
{
	CheatEntry& entry = file.entries.emplace_back();
	entry.line = line.number;
	entry.index = static_cast<long>(file.entries.size() - 1);
	entry.leading = std::move(pending);
	pending.clear();
	entry.source = line.bytes;
	return entry;
}

std::string_view FirstFilledLine(std::string_view bytes)
{
	TextLines lines(bytes.substr(0, 4096));
	TextLine line;
	while (lines.Next(line)) {
		if (!Trimmed(line.text).empty())
			return line.text;
	}
	return {};
}
