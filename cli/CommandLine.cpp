// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "Messages.h"

namespace {

std::string Text(std::string_view text)
{
	return std::string(text);
}

CLI::Option* Described(CLI::Option* option, const Argument& argument)
{
	if (!argument.typeName.empty())
		option->type_name(Text(argument.typeName));
	if (argument.required)
		option->required();
	if (!argument.choices.empty())
		option->check(CLI::IsMember(
			std::vector<std::string>(argument.choices.begin(), argument.choices.end())));
	return option;
}

bool IsPositional(const Argument& argument)
{
	return !argument.names.starts_with('-');
}

void SetUpTool(CLI::App& app)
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

// The words of a command line that CLI11 did not expect, which it gives in no order of theirs,
// in the order of the command line.
std::vector<std::string> InOrderGiven(std::vector<std::string> extras, std::span<char* const> words)
{
	std::vector<std::string> given;
	for (const char* word : words) {
		if (auto extra = std::find(extras.begin(), extras.end(), word); extra != extras.end()) {
			given.push_back(*extra);
			extras.erase(extra);
		}
	}
	return given;
}

// The usage error of a parse that failed, as one line that says what to do.
int ParseFailure(CLI::App& app, const CLI::ParseError& error, std::span<char* const> commandLine,
	std::span<const Subcommand> subcommands)
{
	std::vector<CLI::App*> commands = app.get_subcommands();
	if (!commands.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
		const std::vector<std::string> extras =
			InOrderGiven(commands.front()->remaining(), commandLine);
		return UsageError(std::string(extras.size() > 1 ? "The following arguments were"
														: "The following argument was") +
				" not expected: " + CLI::detail::join(extras, " "),
			commands.front()->get_name());
	}
	if (!commands.empty())
		return UsageError(error.what(), commands.front()->get_name());
	// Without a subcommand CLI11 only says that one is required; the word given says more.
	std::vector<std::string> words = app.remaining();
	if (words.empty())
		return UsageError(error.what(), "");
	if (words.front().starts_with("-"))
		return UsageError("The following argument was not expected: " + words.front(), "");
	std::vector<std::string_view> names;
	for (const Subcommand& subcommand : subcommands)
		names.push_back(subcommand.name);
	return UsageError(
		"unknown command '" + words.front() + "' (it is " + Listed(names, " or ") + ")", "");
}

// Runs a subcommand; one that runs out of memory or meets another failure it did not foresee ends
// with a message and status 1, never by an uncaught exception.
int RunCaught(const CommandRunner& run)
{
	try {
		return run();
	} catch (const std::bad_alloc&) {
		Complain("out of memory");
	} catch (const std::exception& error) {
		Complain(error.what());
	}
	return kSomeFailed;
}

}  // namespace

Arguments& Arguments::Add(const Argument& argument, std::string& into)
{
	CLI::Option* option =
		Described(fCommand.add_option(Text(argument.names), into, argument.help), argument);
	// A value given before declaring is the default, shown in --help.
	if (!into.empty())
		option->capture_default_str();
	return *this;
}

Arguments& Arguments::Add(const Argument& argument, std::vector<std::string>& into)
{
	CLI::Option* option =
		Described(fCommand.add_option(Text(argument.names), into, argument.help), argument);
	// An option takes one value each time, so that words after it are the positional ones.
	if (!IsPositional(argument))
		option->allow_extra_args(false);
	return *this;
}

Arguments& Arguments::Add(const Argument& argument, bool& into)
{
	fCommand.add_flag(Text(argument.names), into, argument.help);
	return *this;
}

Arguments& Arguments::Exclusive(std::string_view first, std::string_view second)
{
	fCommand.get_option(Text(first))->excludes(fCommand.get_option(Text(second)));
	return *this;
}

Arguments& Arguments::Footer(std::string_view text)
{
	fCommand.footer(Text(text));
	return *this;
}

int RunCommandLine(std::span<const Subcommand> subcommands, int argc, char** argv)
{
	CLI::App app;
	SetUpTool(app);
	std::vector<std::pair<const CLI::App*, CommandRunner>> runners;
	for (const Subcommand& subcommand : subcommands) {
		CLI::App* command = app.add_subcommand(Text(subcommand.name), Text(subcommand.summary));
		Arguments arguments(*command);
		runners.emplace_back(command, subcommand.declare(arguments));
	}
	try {
		app.parse(argc, argv);
	} catch (const CLI::CallForHelp& help) {
		return app.exit(help);
	} catch (const CLI::CallForAllHelp& help) {
		return app.exit(help);
	} catch (const CLI::CallForVersion& version) {
		return app.exit(version);
	} catch (const CLI::ParseError& error) {
		return ParseFailure(app, error, std::span<char* const>(argv, static_cast<size_t>(argc)),
			subcommands);
	}
	for (const auto& [command, run] : runners) {
		if (command->parsed())
			return RunCaught(run);
	}
	return kUsageError;
}
