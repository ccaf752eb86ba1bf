// SPDX-License-Identifier: MIT
// zandor_read_cheats and zandor_write_cheats: a cheat file of any format that cheats/ reads,
// carried across the C interface as one text of entries that C reads and writes easily, so that
// nothing is allocated for the caller. The text's form is zandor.h's.
#include <zandor/zandor.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Boundary.h"
#include "CheatFormats.h"

namespace {

// The characters that the entries' text escapes, and how.
constexpr std::string_view kEscaped("\\\t\n\r\0", 5);
// The two strings pair by position: the character at index i of kEscaped is written as a backslash
// and the letter at index i here, so a tab, index 1, becomes \t. A change to one needs the same
// change in the other.
constexpr std::string_view kEscapes = "\\tnr0";

// Once a field has passed through here it holds no raw tab or newline, so the tabs and newlines
// that EntriesText adds itself can only be separators.
void AppendEscaped(std::string& out, std::string_view text)
{
	for (char c : text) {
		size_t at = kEscaped.find(c);
		if (at == std::string_view::npos) {
			out += c;
		} else {
			out += '\\';
			out += kEscapes[at];
		}
	}
}

// The text of an escaped field, or none when an escape is not one of ours.
std::optional<std::string> Unescaped(std::string_view field)
{
	std::string text;
	for (size_t i = 0; i < field.size(); i++) {
		if (field[i] != '\\') {
			text += field[i];
			continue;
		}
		// A backslash at the very end has no letter after it and takes the same refusal as an
		// unknown letter.
		size_t at = i + 1 < field.size() ? kEscapes.find(field[i + 1]) : std::string_view::npos;
		if (at == std::string_view::npos)
			return std::nullopt;
		text += kEscaped[at];
		// The letter is consumed together with its backslash. Without this step an escaped
		// backslash followed by t would yield a stray extra character.
		i++;
	}
	return text;
}

// Writes what ReadEntriesText reads: a header line, then one line for each entry. The names in the
// header go out unescaped and are read back unescaped.
std::string EntriesText(const CheatFile& file, const CheatFormatInfo& format)
{
	std::string text(format.name);
	// The tab is written even when no console is known, because the reader demands exactly two
	// header fields and takes an empty second one as no console.
	text += '\t';
	if (file.console)
		text += ConsoleName(*file.console);
	text += '\n';
	for (const CheatEntry& entry : file.entries) {
		text += entry.enabled ? '1' : '0';
		text += '\t';
		AppendEscaped(text, entry.description);
		for (const std::string& part : entry.parts) {
			text += '\t';
			AppendEscaped(text, part);
		}
		text += '\n';
	}
	return text;
}

// Keeps empty fields, so "1<tab><tab>X" gives "1", "" and "X", and an empty line gives one empty
// field. The views point into the caller's text and are valid only as long as it is.
std::vector<std::string_view> Fields(std::string_view line)
{
	std::vector<std::string_view> fields;
	for (;;) {
		size_t tab = line.find('\t');
		fields.push_back(line.substr(0, tab));
		if (tab == std::string_view::npos)
			return fields;
		line.remove_prefix(tab + 1);
	}
}

// Reads the entries' text into file and its format; false with error set ("line N: ...").
bool ReadEntriesText(std::string_view text, CheatFile& file, const CheatFormatInfo*& format,
	std::string& error)
{
	long number = 0;
	while (!text.empty()) {
		size_t end = text.find('\n');
		std::string_view line = text.substr(0, end);
		// A last line without a newline still counts, and a newline at the very end starts no
		// further line. An empty line between entries does reach the checks below and is refused
		// for having too few fields.
		text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
		number++;
		std::vector<std::string_view> fields = Fields(line);
		if (number == 1) {
			if (fields.size() != 2) {
				error = "line 1: not FORMAT<tab>CONSOLE";
				return false;
			}
			if (format == nullptr)
				format = CheatFormatNamed(fields[0]);
			if (format == nullptr) {
				error = "line 1: unknown format '" + std::string(fields[0]) + "'";
				return false;
			}
			file.format = format->format;
			if (!fields[1].empty()) {
				file.console = ConsoleNamed(fields[1]);
				if (!file.console) {
					error = "line 1: unknown console '" + std::string(fields[1]) + "'";
					return false;
				}
			}
			continue;
		}
		CheatEntry entry;
		// The description may be empty, but its tab must be there. An entry without parts, such as
		// "1<tab>Name", is accepted.
		if (fields.size() < 2 || (fields[0] != "0" && fields[0] != "1")) {
			error = "line " + std::to_string(number) + ": not ENABLED<tab>DESCRIPTION<tab>PART...";
			return false;
		}
		entry.enabled = fields[0] == "1";
		for (size_t i = 1; i < fields.size(); i++) {
			std::optional<std::string> field = Unescaped(fields[i]);
			if (!field) {
				error = "line " + std::to_string(number) +
					": an escape other than \\\\ \\t \\n \\r \\0";
				return false;
			}
			if (i == 1)
				entry.description = std::move(*field);
			else
				entry.parts.push_back(std::move(*field));
		}
		entry.line = number - 1;
		entry.index = static_cast<long>(file.entries.size());
		file.entries.push_back(std::move(entry));
	}
	// Empty text never enters the loop, so its missing header is caught here. This also guarantees
	// that format is set whenever the result is true, which zandor_write_cheats relies on when it
	// calls write.
	if (number == 0) {
		error = "line 1: not FORMAT<tab>CONSOLE";
		return false;
	}
	return true;
}

std::string UnknownFormat(std::string_view name)
{
	return "unknown format '" + std::string(name) + "' (it is one of " + CheatFormatNames() + ")";
}

// "entry 2 'Name': message", "(left out)" after it where the entry is not written.
std::string ReportOf(const CheatFile& file, const std::vector<CheatLoss>& losses)
{
	std::string report;
	for (const CheatLoss& loss : losses) {
		// loss.entry counts from 0 and the report from 1. A number beyond the entries is reported
		// with an empty name instead of reading past the vector.
		report += "entry " + std::to_string(loss.entry + 1) + " '" +
			(loss.entry < file.entries.size() ? file.entries[loss.entry].description : "") +
			"': " + loss.message + (loss.leftOut ? " (left out)" : "") + "\n";
	}
	return report;
}

}  // namespace

extern "C" {

// The outputs are emptied before the arguments are checked, so a refused call leaves empty texts
// and a length of 0 wherever the pointers allow it.
int zandor_read_cheats(const char* bytes, size_t size, const char* format, int console_or_minus_one,
	char* entries, size_t entries_size, size_t* length, char* message, size_t message_size)
{
	CopyCut("", entries, entries_size);
	CopyCut("", message, message_size);
	if (length != nullptr)
		*length = 0;
	if ((bytes == nullptr && size > 0) || entries == nullptr || length == nullptr ||
		console_or_minus_one < -1 || console_or_minus_one > ZANDOR_GG)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&]() -> int {
		std::string_view fileBytes(bytes == nullptr ? "" : bytes, size);
		const CheatFormatInfo* info =
			format != nullptr ? CheatFormatNamed(format) : RecognisedCheatFormat(fileBytes);
		if (info == nullptr) {
			CopyCut(format != nullptr ? UnknownFormat(format)
									  : std::string("not a cheat file of any format zandor reads"),
				message, message_size);
			return ZANDOR_ERROR_CHEAT_FORMAT;
		}
		CheatFile file;
		file.format = info->format;
		if (console_or_minus_one >= 0)
			file.console = static_cast<Console>(console_or_minus_one);
		std::string error;
		if (!info->read(fileBytes, file, error)) {
			CopyCut(error, message, message_size);
			return ZANDOR_ERROR_CHEAT_FILE;
		}
		std::string text = EntriesText(file, *info);
		*length = text.size();
		// length is already set, so after ZANDOR_ERROR_SIZE the caller knows what to allocate. It
		// leaves out the terminator: a text of 20 characters needs a buffer of 21.
		return CopyOut(text, entries, entries_size);
	});
}

int zandor_write_cheats(const char* entries, const char* format, char* bytes, size_t size,
	size_t* length, char* report, size_t report_size)
{
	CopyCut("", report, report_size);
	if (length != nullptr)
		*length = 0;
	if (entries == nullptr || (bytes == nullptr && size > 0) || length == nullptr)
		return ZANDOR_ERROR_ARGUMENT;
	return Guarded([&]() -> int {
		const CheatFormatInfo* info = nullptr;
		if (format != nullptr && (info = CheatFormatNamed(format)) == nullptr) {
			CopyCut(UnknownFormat(format), report, report_size);
			return ZANDOR_ERROR_CHEAT_FORMAT;
		}
		CheatFile file;
		std::string error;
		if (!ReadEntriesText(entries, file, info, error)) {
			CopyCut(error, report, report_size);
			return ZANDOR_ERROR_CHEAT_FILE;
		}
		std::string out;
		std::vector<CheatLoss> losses;
		// Losses do not fail the call: they are listed in the report while the result can still be
		// ZANDOR_OK.
		info->write(file, out, losses);
		CopyCut(ReportOf(file, losses), report, report_size);
		*length = out.size();
		// The file gets no terminator, so one of exactly size bytes fits. When it does not fit,
		// bytes is left untouched, but length and report are already filled in.
		if (out.size() > size)
			return ZANDOR_ERROR_SIZE;
		std::copy(out.begin(), out.end(), bytes);
		return ZANDOR_OK;
	});
}

const char* zandor_cheat_formats(void)
{
	// Made once, on the first call; C++ makes that safe from any thread.
	static const std::string names = [] {
		// An exception must not leave a C function. Catching it inside the initialiser also
		// completes the initialisation, so after a failure later calls keep returning the empty
		// text.
		try {
			return CheatFormatNames();
		} catch (...) {
			return std::string();
		}
	}();
	return names.c_str();
}

}  // extern "C"
