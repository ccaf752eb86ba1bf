#include "Messages.h"

#include <unistd.h>

#include "Console.h"
#include "Escaping.h"

void Complain(std::string_view message)
{
	std::string line = "zandor: ";
	AppendEscaped(line, message, false);
	line += '\n';
	// One write, so that messages of processes sharing standard error never mix within a line.
	[[maybe_unused]] ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

ExitStatus UsageError(std::string_view message, std::string_view command)
{
	std::string help =
		command.empty() ? "zandor --help" : "zandor " + std::string(command) + " --help";
	Complain(std::string(message) + "; see '" + help + "'");
	return kUsageError;
}

std::string Listed(std::span<const std::string_view> words, std::string_view lastSeparator)
{
	std::string listed;
	for (size_t i = 0; i < words.size(); i++) {
		if (i > 0)
			listed += i + 1 == words.size() ? lastSeparator : ", ";
		listed += words[i];
	}
	return listed;
}

std::string ConsoleChoices()
{
	return Listed(ConsoleNames(), " or ");
}

ExitStatus UnknownConsole(std::string_view name, std::string_view command)
{
	return UsageError("unknown console '" + std::string(name) + "' (it is one of " +
			Listed(ConsoleNames(), ", ") + ")",
		command);
}
