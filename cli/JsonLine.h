// SPDX-License-Identifier: MIT
// One JSON object on one line, as the command's --format json prints each result: keys in the
// order they are added, strings escaped (quotes, backslashes and every control character as
// \uXXXX), so that a line of output is always one valid object whatever a file held.
#ifndef CLI_JSON_LINE_H
#define CLI_JSON_LINE_H

#include <optional>
#include <string>
#include <string_view>

class JsonLine {
public:
	JsonLine& Add(std::string_view key, std::string_view text);
	JsonLine& Add(std::string_view key, long number);
	// A text, or null when there is none.
	JsonLine& AddOrNull(std::string_view key, std::optional<std::string_view> text);
	// The object and its line end, ready to write; the line is emptied for the next object.
	const std::string& Ended();

private:
	void Key(std::string_view key);

	std::string fText;
	bool fEnded = true;
};

#endif  // CLI_JSON_LINE_H
