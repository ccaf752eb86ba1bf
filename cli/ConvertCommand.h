// zandor convert CONSOLE [ITEM...]: codes to patches and patches to codes, one line per item.
#ifndef CLI_CONVERT_COMMAND_H
#define CLI_CONVERT_COMMAND_H

#include <string>
#include <vector>

// CLI11 in full: its classes are defined across its headers, and each user needs them all.
#include <CLI/CLI.hpp>

struct ConvertOptions {
	std::string console;
	std::vector<std::string> items;
	std::vector<std::string> files;
};

CLI::App* AddConvertCommand(CLI::App& app, ConvertOptions& options);
int RunConvert(const ConvertOptions& options);

#endif  // CLI_CONVERT_COMMAND_H
