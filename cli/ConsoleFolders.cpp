#include "ConsoleFolders.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, Console>, 6> kFolders = {{
	{"Nintendo - Nintendo Entertainment System", Console::Nes},
	{"Nintendo - Super Nintendo Entertainment System", Console::Snes},
	{"Sega - Mega Drive - Genesis", Console::Genesis},
	{"Nintendo - Game Boy", Console::GameBoy},
	{"Nintendo - Game Boy Color", Console::GameBoy},
	{"Sega - Game Gear", Console::GameGear},
}};

}  // namespace

std::optional<Console> ConsoleOfFolder(const std::filesystem::path& file)
{
	std::error_code error;
	std::filesystem::path full = std::filesystem::absolute(file, error);
	std::string folder = (error ? file : full).parent_path().filename().string();
	for (const auto& [name, console] : kFolders) {
		if (folder == name)
			return console;
	}
	return std::nullopt;
}
