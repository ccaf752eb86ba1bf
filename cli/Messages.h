// Messages on standard error, each one line starting with "zandor: ", and the exit statuses.
#ifndef CLI_MESSAGES_H
#define CLI_MESSAGES_H

#include <string_view>

enum ExitStatus : int {
	kAllGood = 0,     // every item converted, no fault found
	kSomeFailed = 1,  // an item failed or a file holds a fault
	kUsageError = 2   // unknown console or option, unreadable file
};

void Complain(std::string_view message);

// Complains with a pointer to the help of command ("convert"; empty for the tool's own) and gives
// kUsageError.
ExitStatus UsageError(std::string_view message, std::string_view command);

// The usage error of a console name that is not one of the five.
ExitStatus UnknownConsole(std::string_view name, std::string_view command);

#endif  // CLI_MESSAGES_H
