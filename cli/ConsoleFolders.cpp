// SPDX-License-Identifier: MIT
#include "ConsoleFolders.h"

// Looks up the parent folder's name, made absolute first so that a bare file name has one.
std::optional<Console> ConsoleOfFolder(const std::filesystem::path& file)
{
	std::error_code error;
	std::filesystem::path full = std::filesystem::absolute(file, error);
	return ConsoleOfLibretroSystem((error ? file : full).parent_path().filename().string());
}
