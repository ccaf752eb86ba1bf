// SPDX-License-Identifier: MIT
// What every subcommand does around its own work: reading the items of its arguments and files,
// and ending with its output written out.
#ifndef CLI_COMMAND_RUN_H
#define CLI_COMMAND_RUN_H

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Console.h"
#include "ItemConversion.h"
#include "ItemSource.h"
#include "Messages.h"
#include "Output.h"

// The values of --format for a command that prints text lines or JSON objects.
inline constexpr std::array<std::string_view, 2> kTextOrJson = {"text", "json"};

// -f FILE, of every command that reads items.
Argument ItemFileArgument();
// --format text|json, for a command whose JSON objects have the keys given ("item, code").
Argument TextOrJsonArgument(std::string_view keys);

// The console of --console, none when it is not given; complains and gives kUsageError for a
// name that is no console's.
ExitStatus OptionalConsole(const std::string& name, std::string_view command,
	std::optional<Console>& console);

// A reader of items that writes its results to output and tells a refused item on standard
// error, after what output holds.
class ItemWriter : public ItemVisitor {
public:
	explicit ItemWriter(Output& output) : fOutput(output) {}

	void Refuse(std::string_view origin, std::string_view reason) override;
	void BeforeRead() override { fOutput.Flush(); }

	bool AnyFailed() const { return fAnyFailed; }

protected:
	Output& fOutput;

private:
	bool fAnyFailed = false;
};

// Reads the items of the arguments, then of each file (standard input when neither is given). A
// file that cannot be read is a usage error of command, told after what output holds so far; the
// other files are still read.
ExitStatus ReadItems(const std::vector<std::string>& items, const std::vector<std::string>& files,
	ItemVisitor& visitor, Output& output, std::string_view command);

// Tells each warning of an item on standard error, "ORIGIN: warning: 'ITEM': reason", after what
// output holds.
void WarnOf(const Item& item, std::span<const PartFailure> warnings, Output& output);

// Writes out what output holds: a usage error when it cannot, else status, or kSomeFailed for a
// good status when an item failed.
ExitStatus Finish(Output& output, ExitStatus status, bool anyFailed);

#endif  // CLI_COMMAND_RUN_H
