// SPDX-License-Identifier: MIT
#include "ItemSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "CheatItems.h"
#include "InputFile.h"
#include "LineReader.h"
#include "ListLine.h"

namespace {

// Turns command-line arguments, or the lines of a file, into Items and hands them to an
// ItemVisitor in order. ReadItemFile first offers the open descriptor to ReadCheatFileItems and
// reads plain lines only when that declines. An Item's texts are views, for a file into the line
// buffer and a local source name, so a visitor must copy whatever it keeps after Take returns.
constexpr std::string_view kStandardInput = "(standard input)";

std::string CannotRead(const std::string& path, int error)
{
	return "cannot read '" + path + "': " + strerror(error);
}

// ItemOfLine into item, for a caller that reads many lines: an optional returned by value is
// stored in pieces and loaded whole, which stalls.
bool ReadItemOfLine(std::string_view line, Item& item)
{
	ListLine read;
	if (!ReadListLine(line, read))
		return false;
	item.text = read.item;
	item.description = read.description;
	return true;
}

}  // namespace

std::string Origin(const Item& item)
{
	if (item.source.empty())
		return "argument " + std::to_string(item.line);
	return std::string(item.source) + ":" + std::to_string(item.line);
}

std::optional<Item> ItemOfLine(std::string_view line)
{
	Item item;
	if (!ReadItemOfLine(line, item))
		return std::nullopt;
	return item;
}

std::string SourceName(std::string_view path)
{
	return path == "-" ? std::string(kStandardInput) : std::string(path);
}

std::optional<std::string> ReadItemFile(const std::string& path, ItemVisitor& visitor)
{
	InputFile file(path);
	if (file.Fd() < 0)
		return CannotRead(path, errno);
	std::string source = SourceName(path);
	std::optional<std::string> error;
	// True ends the reading here: error is then the whole outcome, empty when there is none.
	if (ReadCheatFileItems(file.Fd(), source, visitor, error))
		return error;
	LineReader reader(file.Fd(), [&visitor] { visitor.BeforeRead(); });
	Line line;
	Item item;
	// Set once for all lines, since ReadItemOfLine replaces only text and description.
	item.source = source;
	while (reader.Next(line)) {
		if (line.tooLong) {
			visitor.Refuse(source + ":" + std::to_string(line.number), LineReader::TooLongReason());
			continue;
		}
		if (ReadItemOfLine(line.text, item)) {
			// Blank and comment lines were counted too, so the number is the one an editor shows.
			item.line = line.number;
			visitor.Take(item);
		}
	}
	if (!reader.Error().empty())
		return "cannot read '" + source + "': " + reader.Error();
	return std::nullopt;
}

void ReadItemArguments(const std::vector<std::string>& items, ItemVisitor& visitor)
{
	long position = 0;
	for (const std::string& text : items) {
		Item item;
		item.text = text;
		item.line = ++position;
		visitor.Take(item);
	}
}
