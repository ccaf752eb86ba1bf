#include "CommandLine.h"

#include "Messages.h"

namespace {

// "convert, check, where or patch".
std::string CommandNames(const CLI::App& app)
{
	const std::vector<const CLI::App*> commands = app.get_subcommands({});
	std::string names;
	for (size_t i = 0; i < commands.size(); i++) {
		if (i > 0)
			names += i + 1 == commands.size() ? " or " : ", ";
		names += commands[i]->get_name();
	}
	return names;
}

}  // namespace

void SetUpCommandLine(CLI::App& app)
{
	app.name("zandor");
	app.description(
		"zandor converts Game Genie codes for the NES, SNES, Genesis, Game Boy and Game Gear to "
		"the patches they stand for and back, checks cheat files for bad codes, shows which bytes "
		"of a ROM file a code changes and writes patched copies.");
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
		if (!commands.empty())
			return UsageError(error.what(), commands.front()->get_name());
		// Without a subcommand CLI11 only says that one is required; the word given says more.
		std::vector<std::string> words = app.remaining();
		if (words.empty())
			return UsageError(error.what(), "");
		if (words.front().starts_with("-"))
			return UsageError("The following argument was not expected: " + words.front(), "");
		return UsageError(
			"unknown command '" + words.front() + "' (it is " + CommandNames(app) + ")", "");
	}
}
