// SPDX-License-Identifier: MIT
#include "RetroArchSettings.h"

#include <array>
#include <charconv>

namespace {

// Bytes above 0x7F fail whether char is signed or not, so they end a key or an unquoted value.
bool IsGraph(char c)
{
	return c > ' ' && c < 0x7F;
}

bool IsSpace(char c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// The fields old writers put right after the number.
constexpr std::array<std::string_view, 3> kOldFields = {"desc", "code", "enable"};

}  // namespace

std::optional<RetroArchSetting> RetroArchSettingOf(std::string_view line)
{
	size_t at = 0;
	while (at < line.size() && IsSpace(line[at]))
		at++;
	// Blank lines and comment lines hold no setting.
	if (at == line.size() || line[at] == '#')
		return std::nullopt;
	size_t keyStart = at;
	// Stopping at '=' as well as at a space lets "cheats=5" and "cheats = 5" give the same key.
	while (at < line.size() && IsGraph(line[at]) && line[at] != '=')
		at++;
	std::string_view key = line.substr(keyStart, at - keyStart);
	while (at < line.size() && IsSpace(line[at]))
		at++;
	if (key.empty() || at == line.size() || line[at] != '=')
		return std::nullopt;
	at++;
	while (at < line.size() && IsSpace(line[at]))
		at++;
	std::string_view rest = line.substr(at);
	if (rest.starts_with('"')) {
		// A '#' or a space inside quotes belongs to the value, and text after the closing quote is
		// ignored. Without a closing quote the value runs to the end of the line.
		size_t close = rest.find('"', 1);
		return RetroArchSetting{key,
			rest.substr(1, close == std::string_view::npos ? rest.size() - 1 : close - 1)};
	}
	// An unquoted value ends at a space or '#', so "true # note" gives "true"; nothing after '='
	// gives an empty value, not a missing setting.
	size_t end = 0;
	while (end < rest.size() && IsGraph(rest[end]) && rest[end] != '#')
		end++;
	return RetroArchSetting{key, rest.substr(0, end)};
}

std::optional<CheatKey> CheatKeyOf(std::string_view key)
{
	constexpr std::string_view kPrefix = "cheat";
	if (!key.starts_with(kPrefix))
		return std::nullopt;
	std::string_view rest = key.substr(kPrefix.size());
	long index = 0;
	auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
	// "cheats" fails here because no digit follows the prefix, as does a number too large for
	// long; from_chars accepts a minus sign, hence the test for negatives.
	if (error != std::errc() || end == rest.data() || index < 0)
		return std::nullopt;
	std::string_view field = rest.substr(static_cast<size_t>(end - rest.data()));
	if (field.starts_with('_'))
		return CheatKey{index, field.substr(1)};
	// Without an underscore the field must match whole: "cheat3desc" gives 3 and "desc", but
	// "cheat3type" is no key.
	for (std::string_view old : kOldFields) {
		if (field == old)
			return CheatKey{index, field};
	}
	return std::nullopt;
}
