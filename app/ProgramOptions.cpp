#include "ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int kUsageError = 2;

}  // namespace

std::optional<int> RunProgramOptions(int argc, char** argv)
{
	CLI::App options(
		"Varkel converts Game Genie codes and the hexadecimal patches they stand for,\n"
		"for the NES, SNES, Genesis, Game Boy and Game Gear.",
		"Varkel");
	options.footer("Without options, Varkel opens its launcher: pick a console there.\n"
				   "Qt's own options are accepted too, before or among these: for example\n"
				   "-platform offscreen, -style fusion, -reverse and -session NAME.");
	// Read as plain flags, so that an unknown option is an error wherever it stands.
	bool help = false;
	bool version = false;
	options.set_help_flag();
	options.add_flag("-h,--help", help, "Print this help and exit")->disable_flag_override();
	options.add_flag("--version", version, "Print the version and exit")->disable_flag_override();
	try {
		options.parse(argc, argv);
	} catch (const CLI::ParseError& error) {
		std::cerr << "Varkel: " << error.what() << " (see Varkel --help)" << std::endl;
		return kUsageError;
	}
	if (help)
		std::cout << options.help();
	else if (version)
		std::cout << "Varkel " VARKEL_VERSION "\n";
	else
		return std::nullopt;
	return 0;
}
