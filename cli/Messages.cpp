// SPDX-License-Identifier: MIT
#include "Messages.h"

#include <unistd.h>

#include <cstdlib>

#include "Console.h"
#include "Escaping.h"

namespace {

// Writes the command's messages to standard error, at once or, after HoldMessages, gathered in
// gMessages. Complain builds and escapes each line; UsageError and UnknownConsole go through it
// and return the exit status for their caller to pass on.
constexpr size_t kHeldBlock = 64 * 1024;

bool gHeld = false;
std::string gMessages;

// One write, so that messages of processes sharing standard error never mix within a line.
void WriteMessages(const std::string& lines)
{
	size_t done = 0;
	while (done < lines.size()) {
		// A short write is continued from where it stopped.
		const ssize_t count = write(STDERR_FILENO, lines.data() + done, lines.size() - done);
		if (count <= 0)
			return;
		done += static_cast<size_t>(count);
	}
}

}  // namespace

void Complain(std::string_view message)
{
	std::string line = "zandor: ";
	AppendEscaped(line, message, false);
	line += '\n';
	if (!gHeld) {
		WriteMessages(line);
		return;
	}
	// Flushing before the append keeps lines whole in a block; a line longer than a block is still
	// held in one piece.
	if (gMessages.size() + line.size() > kHeldBlock)
		FlushMessages();
	gMessages += line;
}

void HoldMessages()
{
	// Registered once only. As gMessages exists by then, the handler runs before the string is
	// destroyed.
	if (!gHeld)
		std::atexit(FlushMessages);
	gHeld = true;
}

void FlushMessages()
{
	WriteMessages(gMessages);
	gMessages.clear();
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
		// The last separator replaces the comma: three words give "a, b or c", one word stands
		// alone.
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
