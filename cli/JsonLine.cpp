// SPDX-License-Identifier: MIT
#include "JsonLine.h"

namespace {

// Builds one JSON object at a time in fText. Each Add goes through Key, which opens a new object
// after Ended or else puts a comma, and then appends the value. Ended closes the object but leaves
// its text in place, so the reference it returns must be used before the next Add or Ended.
void AppendString(std::string& out, std::string_view text)
{
	constexpr std::string_view kDigits = "0123456789abcdef";
	out += '"';
	for (size_t i = 0; i < text.size(); i++) {
		const auto c = static_cast<unsigned char>(text[i]);
		// The C1 controls, U+0080-U+009F, are 0xC2 0x80-0x9F in UTF-8.
		const bool c1 = c == 0xC2 && i + 1 < text.size() &&
			static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
			static_cast<unsigned char>(text[i + 1]) <= 0x9F;
		if (c == '"' || c == '\\') {
			out += '\\';
			out += static_cast<char>(c);
		} else if (c < 0x20 || c == 0x7F || c1) {
			const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : c;
			out += "\\u00";
			out += kDigits[code >> 4];
			out += kDigits[code & 15];
		} else {
			out += static_cast<char>(c);
		}
	}
	out += '"';
}

}  // namespace

void JsonLine::Key(std::string_view key)
{
	if (fEnded) {
		fText = "{";
		fEnded = false;
	} else {
		fText += ',';
	}
	AppendString(fText, key);
	fText += ':';
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text)
{
	Key(key);
	AppendString(fText, text);
	return *this;
}

JsonLine& JsonLine::Add(std::string_view key, long number)
{
	Key(key);
	fText += std::to_string(number);
	return *this;
}

JsonLine& JsonLine::AddOrNull(std::string_view key, std::optional<std::string_view> text)
{
	if (text)
		return Add(key, *text);
	Key(key);
	fText += "null";
	return *this;
}

const std::string& JsonLine::Ended()
{
	// Nothing was added since the last object, so the old text gives way to an empty one, "{}".
	if (fEnded)
		fText = "{";
	fText += "}\n";
	fEnded = true;
	return fText;
}
