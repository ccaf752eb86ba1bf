// SPDX-License-Identifier: MIT
// What the text formats share: their lines with their own bytes, hexadecimal digits, and the
// checks every reader makes of a description or a code.
#ifndef CHEATS_CHEAT_TEXT_H
#define CHEATS_CHEAT_TEXT_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CheatEntry;
struct CheatFile;

struct TextLine {
	std::string_view text;   // without its line end (\n, \r\n)
	std::string_view bytes;  // with it: what a writer puts back unchanged
	long number = 0;         // from 1
};

// The lines of a text.
class TextLines {
public:
	explicit TextLines(std::string_view text);
	bool Next(TextLine& line);
	// Next, for a reader: false too at a line longer than any cheat's, with error set to say so.
	bool NextOfCheats(TextLine& line, std::string& error);
	// Where the next line starts, for cutting the text between two lines.
	size_t Offset() const { return fAt; }
	std::string_view Text() const { return fText; }

private:
	std::string_view fText;
	size_t fAt = 0;
	long fNumber = 0;
};

// A new entry of file that starts at line: the pending text (what came since the last entry)
// becomes its leading text and the line its source.
CheatEntry& StartEntry(CheatFile& file, const TextLine& line, std::string& pending);

// The text of the first line of bytes that holds more than blanks, among its first 4096 bytes,
// as a bid reads it; empty when there is none.
std::string_view FirstFilledLine(std::string_view bytes);

// "line N: message" when the line's text is longer than any cheat's, else none.
std::optional<std::string> LongLineFault(const TextLine& line);
// Whether text is valid UTF-8 (a description must be to go into JSON and XML).
bool IsUtf8(std::string_view text);

// The value of hexadecimal digits in either case; none for an empty text, another character or
// more than eight digits.
std::optional<uint32_t> HexNumber(std::string_view digits);
// value in digits hexadecimal digits, lower or upper case.
std::string HexDigits(uint32_t value, int digits, bool upper);

std::string LineFault(long line, std::string_view message);
// text in quotes for a message of one line: its line ends written as blanks.
std::string Quoted(std::string_view text);

enum class Console;
// Sets the file's console to the one its format holds; false with error set when the file was
// said to be of another console's.
bool HoldsConsole(CheatFile& file, Console console, std::string_view formatName,
	std::string& error);

#endif  // CHEATS_CHEAT_TEXT_H
