#include "ChtFile.h"

#include <charconv>
#include <string_view>

#include "LineReader.h"
#include "TextScan.h"

namespace {

constexpr std::string_view kCheatPrefix = "cheat";

std::string_view Unquoted(std::string_view value)
{
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
		return value.substr(1, value.size() - 2);
	return value;
}

std::optional<long> Number(std::string_view text)
{
	long number = 0;
	auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
	if (error != std::errc() || end != text.data() + text.size() || number < 0)
		return std::nullopt;
	return number;
}

// Takes one "key = value" line into file.
void TakeSetting(std::string_view key, std::string_view value, long line, ChtFile& file)
{
	if (key == "cheats") {
		file.count = Number(value);
		file.countLine = line;
		if (!file.count)
			file.faults.push_back({line, "cheats = " + std::string(value) + " is not a count"});
		return;
	}
	if (!key.starts_with(kCheatPrefix))
		return;
	std::string_view rest = key.substr(kCheatPrefix.size());
	size_t underscore = rest.find('_');
	std::optional<long> index = Number(rest.substr(0, underscore));
	if (!index || underscore == std::string_view::npos)
		return;
	std::string_view field = rest.substr(underscore + 1);
	ChtEntry& entry = file.entries[*index];
	if (entry.line == 0)
		entry.line = line;
	if (field == "desc") {
		entry.description = value;
	} else if (field == "code") {
		entry.code = value;
		entry.codeLine = line;
	}
}

}  // namespace

std::optional<std::string> ReadChtFile(LineReader& reader, ChtFile& file)
{
	Line line;
	while (reader.Next(line)) {
		std::string_view text = Trimmed(line.text);
		if (line.tooLong) {
			file.faults.push_back({line.number, LineReader::TooLongReason()});
			continue;
		}
		if (text.empty() || text.front() == '#')
			continue;
		size_t equals = text.find('=');
		if (equals == std::string_view::npos) {
			file.faults.push_back({line.number, "not a 'key = value' line"});
			continue;
		}
		TakeSetting(Trimmed(text.substr(0, equals)), Unquoted(Trimmed(text.substr(equals + 1))),
			line.number, file);
	}
	if (!reader.Error().empty())
		return reader.Error();
	return std::nullopt;
}
