// SPDX-License-Identifier: MIT
// Items as users give them: command-line arguments, or lines of a file or of standard input, read
// as ListLine.h reads a list's line: the first word is the item and the rest of it, trimmed, its
// description; blank lines and lines starting with '#' hold no item.
#ifndef CLI_ITEM_SOURCE_H
#define CLI_ITEM_SOURCE_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Item {
	std::string_view text;
	std::string_view description;
	// A file's name or "(standard input)"; empty for a command-line argument.
	std::string_view source;
	// The line in source, or the argument's position among the items, counting from 1.
	long line = 0;
};

// Where an item came from, for messages: "codes.txt:12", "(standard input):3", "argument 2".
std::string Origin(const Item& item);

// The item of one line, with text and description set; none for a blank line or a comment.
std::optional<Item> ItemOfLine(std::string_view line);

// Receives the items of a source in order.
class ItemVisitor {
public:
	virtual ~ItemVisitor() = default;
	virtual void Take(const Item& item) = 0;
	// A line that holds no readable item (it is too long); origin as Origin gives it.
	virtual void Refuse(std::string_view origin, std::string_view reason) = 0;
	// Runs before input is read, which may wait for a terminal or a pipe.
	virtual void BeforeRead() {}
	// A cheat file's entry that has no code (text is empty): refused unless the visitor judges
	// such entries.
	virtual void TakeWithoutCode(const Item& item)
	{
		Refuse(Origin(item), "'" + std::string(item.description) + "' has no code");
	}
};

// The name the messages give to path: "(standard input)" for "-".
std::string SourceName(std::string_view path);

// Reads the items of the file at path, "-" for standard input, one line at a time, or, for a
// cheat file of an emulator's format, one entry at a time (CheatItems.h). Gives why the file
// could not be opened or read to the end, or nothing.
std::optional<std::string> ReadItemFile(const std::string& path, ItemVisitor& visitor);

void ReadItemArguments(const std::vector<std::string>& items, ItemVisitor& visitor);

#endif  // CLI_ITEM_SOURCE_H
