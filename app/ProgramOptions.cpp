#include "ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& message)
{
	std::cerr << "Varkel: " << message << " (see Varkel --help)" << std::endl;
	return kUsageError;
}

}  // namespace

std::optional<int> RunProgramOptions(int argc, char** argv)
{
	CLI::App options(
		"Varkel converts Game Genie codes and the hexadecimal patches they stand for,\n"
		"for the NES, SNES, Genesis, Game Boy and Game Gear.",
		"Varkel");
	options.footer("Without options, Varkel opens its launcher: pick a console there.");
	// Read as plain flags, so that an unknown option is an error wherever it stands.
	bool help = false;
	bool version = false;
	options.set_help_flag();
	options.add_flag("-h,--help", help, "Print this help and exit")->disable_flag_override();
	options.add_flag("--version", version, "Print the version and exit")->disable_flag_override();
	// Extras are kept to be named here in the order given: CLI11's own message names them last
	// first.
	options.allow_extras();
	try {
		options.parse(argc, argv);
	} catch (const CLI::ParseError& error) {
		return UsageError(error.what());
	}
	if (const std::vector<std::string> extras = options.remaining(); !extras.empty()) {
		return UsageError(extras.size() > 1
				? "The following arguments were not expected: " + CLI::detail::join(extras, " ")
				: "The following argument was not expected: " + extras.front());
	}
	if (help)
		std::cout << options.help();
	else if (version)
		std::cout << "Varkel " VARKEL_VERSION "\n";
	else
		return std::nullopt;
	return 0;
}
