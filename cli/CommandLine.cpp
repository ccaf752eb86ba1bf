#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include "Messages.h"

void SetUpCommandLine(CLI::App& app)
{
	app.name("zandor");
	app.description(
		"zandor converts Game Genie codes for the NES, SNES, Genesis, Game Boy and Game Gear to "
		"the patches they stand for and back, and checks cheat files for bad codes.");
	app.set_version_flag("--version", "zandor " ZANDOR_VERSION);
	app.require_subcommand(1);
	app.footer("Run 'zandor COMMAND --help' for a command's options; 'man zandor' for more.\n");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv)
{
	try {
		app.parse(argc, argv);
		return std::nullopt;
	} catch (const CLI::CallForHelp& help) {
		return app.exit(help);
	} catch (const CLI::CallForAllHelp& help) {
		return app.exit(help);
	} catch (const CLI::CallForVersion& version) {
		return app.exit(version);
	} catch (const CLI::ParseError& error) {
		std::vector<CLI::App*> commands = app.get_subcommands();
		return UsageError(error.what(), commands.empty() ? "" : commands.front()->get_name());
	}
}
