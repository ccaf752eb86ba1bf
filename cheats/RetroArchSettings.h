// SPDX-License-Identifier: MIT
// RetroArch's configuration lines, as its config_file reads them: "key = value", the value in
// double quotes up to the next quote or else up to the first blank, '#' starting a comment
// outside quotes. A cheat file's keys are "cheats" (the count) and "cheatN_field".
#ifndef CHEATS_RETRO_ARCH_SETTINGS_H
#define CHEATS_RETRO_ARCH_SETTINGS_H

#include <optional>
#include <string_view>

struct RetroArchSetting {
	std::string_view key;
	std::string_view value;
};

// The setting of one line; none for a blank line, a comment or a line that is no setting.
std::optional<RetroArchSetting> RetroArchSettingOf(std::string_view line);

struct CheatKey {
	long index;
	std::string_view field;  // "desc", "code", "enable", "handler", ...
};

// The cheat and field of "cheatN_field", or of "cheatNfield" for a field that old writers
// wrote without the underscore; none for any other key.
std::optional<CheatKey> CheatKeyOf(std::string_view key);

#endif  // CHEATS_RETRO_ARCH_SETTINGS_H
