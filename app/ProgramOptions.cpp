// SPDX-License-Identifier: MIT
#include "ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kUsageError = 2;

struct Options {
	bool help = false;
	bool version = false;
	std::vector<std::string> files;
};

void Describe(CLI::App& command, Options& options)
{
	command.description(
		"Varkel converts Game Genie codes and the hexadecimal patches they stand for,\n"
		"for the NES, SNES, Genesis, Game Boy and Game Gear.");
	command.footer(
		"Without files, Varkel opens its launcher: pick a console there. Each FILE opens in a\n"
		"cheat window of its own; while Varkel runs, the running Varkel opens them.\n"
		"Qt's own options are accepted too, before or among these: for example\n"
		"-platform offscreen, -style fusion, -reverse and -session NAME.");
	// Read as plain flags, so that an unknown option is an error wherever it stands.
	command.set_help_flag();
	command.add_flag("-h,--help", options.help, "Print this help and exit")
		->disable_flag_override();
	command.add_flag("--version", options.version, "Print the version and exit")
		->disable_flag_override();
	command.add_option("FILE", options.files, "Cheat files to open");
	// Extras are kept to be named in the order given: CLI11's own message names them last first.
	command.allow_extras();
}

// The arguments the command does not take; "--", which ends the options, is not one of them.
std::vector<std::string> Extras(const CLI::App& command)
{
	std::vector<std::string> extras = command.remaining();
	std::erase(extras, "--");
	return extras;
}

int UsageError(const std::string& message)
{
	std::cerr << "Varkel: " << message << " (see Varkel --help)" << std::endl;
	return kUsageError;
}

// Why a file cannot be read, or nothing when it can.
std::optional<std::string> CannotRead(const std::string& path)
{
	const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (file < 0)
		return std::strerror(errno);
	struct stat status;
	const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
	close(file);
	if (!regular)
		return std::string("not a file");
	return std::nullopt;
}

}  // namespace

std::optional<int> RunProgramOptions(int argc, char** argv)
{
	CLI::App command("", "Varkel");
	Options options;
	Describe(command, options);
	try {
		command.parse(argc, argv);
	} catch (const CLI::ParseError& error) {
		return UsageError(error.what());
	}
	if (const std::vector<std::string> extras = Extras(command); !extras.empty()) {
		return UsageError(extras.size() > 1
				? "The following arguments were not expected: " + CLI::detail::join(extras, " ")
				: "The following argument was not expected: " + extras.front());
	}
	if (options.help) {
		std::cout << command.help();
		return 0;
	}
	if (options.version) {
		std::cout << "Varkel " VARKEL_VERSION "\n";
		return 0;
	}
	bool readable = true;
	for (const std::string& file : options.files) {
		if (const std::optional<std::string> why = CannotRead(file)) {
			std::cerr << "Varkel: " << file << ": " << *why << std::endl;
			readable = false;
		}
	}
	if (!readable)
		return kUsageError;
	return std::nullopt;
}

std::vector<std::string> FilesNamed(int argc, char** argv)
{
	CLI::App command("", "Varkel");
	Options options;
	Describe(command, options);
	try {
		command.parse(argc, argv);
	} catch (const CLI::ParseError&) {
		return {};
	}
	if (!Extras(command).empty())
		return {};
	return options.files;
}
