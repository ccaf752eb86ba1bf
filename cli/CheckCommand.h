// zandor check [--console CONSOLE] FILE...: finds the bad codes of cheat files and code lists,
// walking directories, and never changes a file.
#ifndef CLI_CHECK_COMMAND_H
#define CLI_CHECK_COMMAND_H

#include <string>
#include <vector>

// CLI11 in full: its classes are defined across its headers, and each user needs them all.
#include <CLI/CLI.hpp>

struct CheckOptions {
	std::string console;
	std::vector<std::string> paths;
};

CLI::App* AddCheckCommand(CLI::App& app, CheckOptions& options);
int RunCheck(const CheckOptions& options);

#endif  // CLI_CHECK_COMMAND_H
