// SPDX-License-Identifier: MIT
// Messages on standard error, each one line starting with "zandor: ", and the exit statuses.
#ifndef CLI_MESSAGES_H
#define CLI_MESSAGES_H

#include <span>
#include <string>
#include <string_view>

enum ExitStatus : int {
	kAllGood = 0,     // every item converted, no fault found
	kSomeFailed = 1,  // an item failed or a file holds a fault
	kUsageError = 2   // unknown console or option, unreadable file
};

void Complain(std::string_view message);

// While standard output goes to another file than standard error, their order does not matter:
// messages are then held and written in blocks of whole lines, and a run with a message for
// every other line costs no system call a message. FlushMessages writes out those held; they are
// also written out when the process exits.
void HoldMessages();
void FlushMessages();

// Complains with a pointer to the help of command ("convert"; empty for the tool's own) and gives
// kUsageError.
ExitStatus UsageError(std::string_view message, std::string_view command);

// "a, b or c": the words joined by commas, the last by lastSeparator (" or ").
std::string Listed(std::span<const std::string_view> words, std::string_view lastSeparator);

// "nes, snes, genesis, gb or gg": what a CONSOLE argument may be.
std::string ConsoleChoices();

// The usage error of a console name that is not one of the consoles.
ExitStatus UnknownConsole(std::string_view name, std::string_view command);

#endif  // CLI_MESSAGES_H
