// SPDX-License-Identifier: MIT
// The tool's command line: a table of subcommands, each declaring its arguments, parsed by CLI11
// behind this header (CommandLine.cpp is the one file that includes CLI11), with its errors as
// one-line usage messages.
#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

// One argument of a subcommand. Names that start with '-' make an option ("-o,--output"), any
// other a positional argument ("CONSOLE").
struct Argument {
	std::string_view names;
	std::string help;
	std::string_view typeName = {};  // the value's name in --help: "FILE"
	bool required = false;
	// The values it may take, where they are few ("text", "json"); any value when empty.
	std::span<const std::string_view> choices = {};
};

// The arguments of one subcommand, as it declares them.
class Arguments {
public:
	explicit Arguments(CLI::App& command) : fCommand(command) {}

	// One value.
	Arguments& Add(const Argument& argument, std::string& into);
	// Positional: every word that is left. Option: one value each time it is given.
	Arguments& Add(const Argument& argument, std::vector<std::string>& into);
	// A flag without a value.
	Arguments& Add(const Argument& argument, bool& into);
	// At most one of two options given before ("--lorom", "--hirom").
	Arguments& Exclusive(std::string_view first, std::string_view second);
	// Text at the end of the subcommand's --help.
	Arguments& Footer(std::string_view text);

private:
	CLI::App& fCommand;
};

// A subcommand: what runs once its arguments are parsed, and gives the exit status.
using CommandRunner = std::function<int()>;

struct Subcommand {
	std::string_view name;     // "convert"
	std::string_view summary;  // its line in 'zandor --help'
	// Declares the subcommand's arguments and gives what runs on them.
	CommandRunner (*declare)(Arguments& arguments);
};

// Parses the arguments for one of the subcommands and runs it; gives the exit status (of help,
// version or a usage error when nothing is to run).
int RunCommandLine(std::span<const Subcommand> subcommands, int argc, char** argv);

#endif  // CLI_COMMAND_LINE_H
