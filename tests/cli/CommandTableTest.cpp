// SPDX-License-Identifier: MIT
// The subcommands and consoles that 'zandor --help' names are the ones the bash completion offers
// and the manual page describes: the tables in the code are the one source of them.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Console.h"
#include "ZandorRun.h"

namespace {

using Words = std::set<std::string>;

// A quote inside the text closes the string, stands escaped and opens it again: it's becomes
// 'it'\''s'. Completions needs this at two levels, for each word in the script and for the script
// itself.
std::string Quoted(const std::string& text)
{
	std::string quoted = "'";
	for (char c : text)
		quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
	return quoted + "'";
}

// What the completion offers after the words typed so far (the last one being completed).
Words Completions(const std::vector<std::string>& typed)
{
	std::string words = "zandor";
	for (const std::string& word : typed)
		words += " " + Quoted(word);
	// _init_completion and _filedir are stubbed before the completion is sourced, so the test does
	// not depend on the bash-completion package. COMP_CWORD is the last index: for {"export",
	// "--core", ""} it is 3, and prev is --core.
	const std::string script = "_init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; "
							   "prev=${COMP_WORDS[COMP_CWORD-1]}; words=(\"${COMP_WORDS[@]}\"); "
							   "cword=$COMP_CWORD; }; _filedir() { :; }; . " +
		Quoted(ZANDOR_COMPLETION) + "; COMP_WORDS=(" + words +
		"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zandor; printf '%s\\n' \"${COMPREPLY[@]}\"";
	FILE* bash = popen(("bash -c " + Quoted(script)).c_str(), "r");
	EXPECT_NE(bash, nullptr);
	std::string output;
	char buffer[256];
	while (bash && fgets(buffer, sizeof buffer, bash))
		output += buffer;
	EXPECT_EQ(bash ? pclose(bash) : -1, 0) << script;
	Words offered;
	for (const std::string& line : LinesOf(output)) {
		// With nothing offered, printf still prints one empty line, which is not a word.
		if (!line.empty())
			offered.insert(line);
	}
	return offered;
}

// The long options a help text lists ("--file"), or the names of its subcommands.
Words LongOptions(const std::string& help)
{
	Words options;
	for (const std::string& line : LinesOf(help)) {
		const size_t start = line.find("--");
		// Only a line that starts an option entry counts, so a "--" in a wrapped description is
		// passed over.
		if (!line.starts_with("  -") || start == std::string::npos)
			continue;
		size_t end = start + 2;
		while (end < line.size() &&
			(std::islower(static_cast<unsigned char>(line[end])) || line[end] == '-'))
			end++;
		options.insert(line.substr(start, end - start));
	}
	return options;
}

// Reads the block under "Subcommands:" up to the first line that is not indented by two spaces.
// The name runs from the third column to the next space, or to the line's end if there is none.
Words Subcommands()
{
	Words names;
	bool listed = false;
	for (const std::string& line : LinesOf(RunZandor({"--help"}).out)) {
		if (line == "Subcommands:")
			listed = true;
		else if (listed && line.starts_with("  "))
			names.insert(line.substr(2, line.find(' ', 2) - 2));
		else if (listed)
			break;
	}
	return names;
}

Words ConsoleWords()
{
	// Both iterators must belong to one container, so ConsoleNames has to give the same storage at
	// each call.
	return Words(ConsoleNames().begin(), ConsoleNames().end());
}

TEST(CommandTable, TheCompletionOffersEverySubcommandWithItsOptions)
{
	const Words subcommands = Subcommands();
	// An empty set would let the loop below pass without checking a subcommand.
	ASSERT_FALSE(subcommands.empty());
	Words top = subcommands;
	top.insert({"--help", "--version"});
	EXPECT_EQ(Completions({""}), top);
	for (const std::string& subcommand : subcommands) {
		SCOPED_TRACE(subcommand);
		EXPECT_EQ(Completions({subcommand, "--"}),
			LongOptions(RunZandor({subcommand, "--help"}).out));
	}
}

TEST(CommandTable, TheCompletionOffersTheConsolesOfTheTable)
{
	for (const std::string& subcommand : Subcommands()) {
		SCOPED_TRACE(subcommand);
		const std::string help = RunZandor({subcommand, "--help"}).out;
		// The two leading spaces pick the argument's own entry; the usage line has CONSOLE after a
		// single space.
		if (help.find("  CONSOLE ") != std::string::npos) {
			EXPECT_EQ(Completions({subcommand, ""}), ConsoleWords());
		}
		if (help.find("--console") != std::string::npos) {
			EXPECT_EQ(Completions({subcommand, "--console", ""}), ConsoleWords());
		}
	}
}

// The cores that 'zandor export --help' lists after --core, between its parentheses.
Words CoresOfHelp()
{
	const std::string help = RunZandor({"export", "--help"}).out;
	size_t open = help.find('(', help.find("--core CORE"));
	size_t close = help.find(')', open);
	std::istringstream list(help.substr(open + 1, close - open - 1));
	Words cores;
	// std::ws skips the space or line break after each comma, so a list wrapped over several lines
	// still parses.
	for (std::string core; std::getline(list >> std::ws, core, ',');)
		cores.insert(core);
	return cores;
}

TEST(CommandTable, TheCompletionAndTheManualPageOfferEveryCore)
{
	const Words cores = CoresOfHelp();
	// The lower bound catches a help text whose parentheses were not found as expected.
	EXPECT_GE(cores.size(), 10u);
	EXPECT_EQ(Completions({"export", "--core", ""}), cores);
	std::ifstream page(ZANDOR_MANUAL_SOURCE);
	std::stringstream text;
	text << page.rdbuf();
	// The core must fill a whole line, so a longer name that begins with it does not count.
	for (const std::string& core : cores)
		EXPECT_NE(text.str().find("\n|  " + core + "\n"), std::string::npos) << core;
}

TEST(CommandTable, TheManualPageDescribesEverySubcommand)
{
	std::ifstream page(ZANDOR_MANUAL_SOURCE);
	std::stringstream text;
	text << page.rdbuf();
	for (const std::string& subcommand : Subcommands())
		EXPECT_NE(text.str().find("\n*" + subcommand + "* "), std::string::npos) << subcommand;
}

}  // namespace
