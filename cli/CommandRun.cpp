#include "CommandRun.h"

#include <optional>

ExitStatus ReadItems(const std::vector<std::string>& items, const std::vector<std::string>& files,
	ItemVisitor& visitor, Output& output, std::string_view command)
{
	ReadItemArguments(items, visitor);
	std::vector<std::string> sources = files;
	if (items.empty() && sources.empty())
		sources.push_back("-");
	ExitStatus status = kAllGood;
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
	if (status == kAllGood && anyFailed)
		return kSomeFailed;
	return status;
}

void WarnOf(const Item& item, std::span<const PartFailure> warnings, Output& output)
{
	if (warnings.empty())
		return;
	output.Flush();
	for (const PartFailure& warning : warnings)
		Complain(Origin(item) + ": warning: " + DescribeFailure(item.text, warning));
}
