// SPDX-License-Identifier: MIT
// The console of a cheat file from the folder it lies in, named as the libretro database names
// its systems ("Nintendo - Super Nintendo Entertainment System").
#ifndef CLI_CONSOLE_FOLDERS_H
#define CLI_CONSOLE_FOLDERS_H

#include <filesystem>
#include <optional>

#include "Console.h"

std::optional<Console> ConsoleOfFolder(const std::filesystem::path& file);

#endif  // CLI_CONSOLE_FOLDERS_H
