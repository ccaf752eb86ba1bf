// SPDX-License-Identifier: MIT
#include "CommandRun.h"

#include <optional>

// Carries a subcommand's items from arguments, files or standard input to its visitor, then turns
// the outcome into an exit status. A refused item sets a flag in the writer instead of stopping
// the run, and Finish weighs that flag against the status from ReadItems, so Finish has to come
// last. The output is told before a message about an item goes out, which keeps the two streams in
// step.
void ItemWriter::Refuse(std::string_view origin, std::string_view reason)
{
	// What came before the bad item is out first, so that both streams keep its order.
	fOutput.BeforeMessage();
	Complain(std::string(origin) + ": " + std::string(reason));
	fAnyFailed = true;
}

ExitStatus ReadItems(const std::vector<std::string>& items, const std::vector<std::string>& files,
	ItemVisitor& visitor, Output& output, std::string_view command)
{
	ReadItemArguments(items, visitor);
	std::vector<std::string> sources = files;
	if (items.empty() && sources.empty())
		sources.push_back("-");
	ExitStatus status = kAllGood;
	// Later files that read well leave an earlier error's status in place.
	for (const std::string& file : sources) {
		if (std::optional<std::string> error = ReadItemFile(file, visitor)) {
			output.Flush();
			status = UsageError(*error, command);
		}
	}
	return status;
}

ExitStatus Finish(Output& output, ExitStatus status, bool anyFailed)
{
	if (!output.Flush()) {
		Complain("cannot write standard output: " + output.Error());
		return kUsageError;
	}
	// A status that is already bad is kept, so a usage error hides failed items.
	if (status == kAllGood && anyFailed)
		return kSomeFailed;
	return status;
}

void WarnOf(const Item& item, std::span<const PartFailure> warnings, Output& output)
{
	if (warnings.empty())
		return;
	output.BeforeMessage();
	for (const PartFailure& warning : warnings)
		Complain(Origin(item) + ": warning: " + DescribeFailure(item.text, warning));
}

Argument ItemFileArgument()
{
	return {.names = "-f,--file",
		.help = "Read items from FILE, one a line, the rest of the line a description ('-': "
				"standard input)",
		.typeName = "FILE"};
}

Argument TextOrJsonArgument(std::string_view keys)
{
	return {.names = "--format",
		.help = "text: tab-separated lines; json: one object a line, keys " + std::string(keys),
		.typeName = "FORMAT",
		.choices = kTextOrJson};
}

ExitStatus OptionalConsole(const std::string& name, std::string_view command,
	std::optional<Console>& console)
{
	// An empty name counts as not given, so a console left from before must not survive it.
	console.reset();
	if (name.empty())
		return kAllGood;
	console = ConsoleNamed(name);
	return console ? kAllGood : UnknownConsole(name, command);
}
