// SPDX-License-Identifier: MIT
#include "IdentifyCommand.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

#include "CommandRun.h"
#include "ItemConversion.h"
#include "JsonLine.h"
#include "Readings.h"
#include "TextScan.h"

namespace {

// Lists the possible readings of each item, split at '+' into parts. Run settles the optional
// console, then ReadItems hands items to Identifier::Take, which goes through the parts in order;
// TakePart fills fReadings and writes one text line or JSON object per reading. A part without a
// reading refuses the item and ends it, and AnyFailed carries that to the exit status through
// Finish.
constexpr std::string_view kCommand = "identify";
constexpr std::string_view kUndecoded = "-";

struct IdentifyOptions {
	std::string console;
	std::string format = "text";
	std::vector<std::string> items;
	std::vector<std::string> files;
};

// Writes the readings of each part of each item; an item with a part that is no device's code is
// refused with a message.
class Identifier : public ItemWriter {
public:
	Identifier(std::optional<Console> console, bool json, Output& output) :
		ItemWriter(output),
		fConsole(console),
		fJson(json)
	{
	}

	void Take(const Item& item) override
	{
		// For "A+B" the first pass finds plus at 1 and takes "A"; then start is 2, no '+' is left,
		// and the rest, "B", is the last part. A trailing '+' gives an empty last part.
		for (size_t start = 0;;) {
			const size_t plus = item.text.find('+', start);
			// Without a further '+', plus is npos and the length is huge; substr cuts it at the
			// end of the text.
			const std::string_view part = Trimmed(item.text.substr(start, plus - start));
			// Readings of earlier parts are already written by now; only the parts after a refused
			// one are dropped.
			if (!TakePart(item, part))
				return;
			if (plus == std::string_view::npos)
				return;
			start = plus + 1;
		}
	}

private:
	bool TakePart(const Item& item, std::string_view part)
	{
		const size_t count = IdentifyItem(part, fConsole, fReadings);
		if (count == 0) {
			Refuse(Origin(item), Unread(item, part));
			return false;
		}
		// The cap keeps the loop inside fReadings should count be larger than the array.
		for (size_t i = 0; i < std::min(count, fReadings.size()); i++) {
			if (fJson)
				WriteObject(part, fReadings[i]);
			else
				WriteLine(part, fReadings[i]);
		}
		return true;
	}

	// Why no device reads the part: with a console, what is wrong with it as that console's code
	// or patch.
	std::string Unread(const Item& item, std::string_view part)
	{
		if (fConsole) {
			// Converts only to get the reason; a part that converts after all falls through to the
			// general message below.
			ConvertItem(*fConsole, part, {}, fConverted);
			if (!fConverted.Converted())
				return DescribeFailure(item.text, fConverted.failures.front());
		}
		std::string described = "'" + std::string(item.text) + "': ";
		// The part is named on its own only when it is not the whole item, so a single code is not
		// quoted twice.
		if (part != Trimmed(item.text))
			described += "'" + std::string(part) + "': ";
		return described + "no device's code or patch" +
			(fConsole ? " of the " + std::string(ConsoleTitle(*fConsole)) : std::string()) +
			" has this form";
	}

	void WriteLine(std::string_view part, const Reading& reading)
	{
		fOutput.Write(part);
		for (std::string_view column : {ConsoleName(reading.console), DeviceName(reading.device),
				 MemoryKindName(reading.where)}) {
			fOutput.Write('\t');
			fOutput.Write(column);
		}
		fOutput.Write('\t');
		// A reading without a decoded patch keeps its column, so that a line has five columns
		// either way.
		fOutput.Write(reading.decoded ? reading.patch.View() : kUndecoded);
		fOutput.Write('\n');
	}

	void WriteObject(std::string_view part, const Reading& reading)
	{
		fObject.Add("item", part)
			.Add("console", ConsoleName(reading.console))
			.Add("device", DeviceName(reading.device))
			.Add("where", MemoryKindName(reading.where))
			.AddOrNull("patch",
				reading.decoded ? std::optional<std::string_view>(reading.patch.View())
								: std::nullopt);
		fOutput.Write(fObject.Ended());
	}

	std::optional<Console> fConsole;
	bool fJson;
	std::array<Reading, kMostReadings> fReadings;
	ConvertedItem fConverted;
	JsonLine fObject;
};

int Run(const IdentifyOptions& options)
{
	// Stays empty without --console; Unread then skips the conversion and names no console in its
	// message.
	std::optional<Console> console;
	if (ExitStatus status = OptionalConsole(options.console, kCommand, console); status != kAllGood)
		return status;
	Output output(STDOUT_FILENO);
	Identifier identifier(console, options.format == "json", output);
	const ExitStatus status = ReadItems(options.items, options.files, identifier, output, kCommand);
	return Finish(output, status, identifier.AnyFailed());
}

}  // namespace

CommandRunner DeclareIdentify(Arguments& arguments)
{
	// Parsing writes into these fields after this function returns, so the runner holds a share of
	// them.
	auto options = std::make_shared<IdentifyOptions>();
	arguments
		.Add({.names = "ITEM",
				 .help = "A cheat's code as lists and cheat files print it; codes of one cheat "
						 "joined by '+'"},
			options->items)
		.Add({.names = "--console",
				 .help = ConsoleChoices() + "; without it, every console the item fits",
				 .typeName = "CONSOLE"},
			options->console)
		.Add(ItemFileArgument(), options->files)
		.Add(TextOrJsonArgument("item, console, device, where, patch"), options->format)
		.Footer("With no ITEM and no FILE, items are read from standard input.\n"
				"Output, one line per reading: ITEM, CONSOLE, DEVICE (game-genie, raw, "
				"pro-action-replay,\n"
				"gameshark, action-replay, codebreaker, xploder or template), WHERE its patch "
				"reaches\n"
				"(rom, ram or other) and PATCH as convert prints patches ('-' where it cannot be "
				"decoded),\n"
				"separated by tabs. A Game Genie only patches ROM: a reading in RAM is another "
				"device's.\n"
				"Exit status: 0 when every item was read, 1 when one is no device's code, 2 for a "
				"usage error.\n");
	return [options] { return Run(*options); };
}
