// The tool's own command line: its description, --help and --version, and the parsing that
// turns CLI11's errors into one-line usage messages.
#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

#include <optional>

// CLI11 in full: its classes are defined across its headers, and each user needs them all.
#include <CLI/CLI.hpp>

// Describes the tool in app; the subcommands add themselves.
void SetUpCommandLine(CLI::App& app);

// Parses the arguments; gives the exit status when there is nothing more to do (help, version,
// a usage error), or nothing when a subcommand is to run.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

#endif  // CLI_COMMAND_LINE_H
