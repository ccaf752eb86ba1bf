// SPDX-License-Identifier: MIT
#include "ConvertCommand.h"

#include <unistd.h>

#include <memory>

#include "CommandRun.h"
#include "ItemConversion.h"
#include "JsonLine.h"

namespace {

// Turns each item into one line of text or JSON holding its codes and patches. Run checks the
// console before it makes the output, then ReadItems hands the items one by one to
// Converter::Take, and Finish gives the exit status. Each Take converts into the same fResult,
// which the write methods read, so they belong between one conversion and the next.
constexpr std::string_view kCommand = "convert";

struct ConvertOptions {
	std::string console;
	std::string format = "text";
	std::vector<std::string> items;
	std::vector<std::string> files;
};

// Writes "CODE<tab>PATCH[<tab>DESCRIPTION]" for each good item and a message for each bad one.
class Converter : public ItemWriter {
public:
	Converter(Console console, bool json, Output& output) :
		ItemWriter(output),
		fConsole(console),
		fJson(json)
	{
	}

	void Take(const Item& item) override
	{
		ConvertItem(fConsole, item.text, item.description, fResult);
		// An item that did not convert leaves no partial line, and only its first failure is told.
		if (!fResult.Converted()) {
			Refuse(Origin(item), DescribeFailure(item.text, fResult.failures.front()));
			return;
		}
		if (fJson)
			WriteObject(item);
		else
			WriteLine(item);
		// Warnings come after the line, so that the message follows the result it is about.
		WarnOf(item, fResult.warnings, fOutput);
	}

private:
	// Two parts give CODE1+CODE2, a tab, then PATCH1+PATCH2; an empty description leaves out its
	// tab too.
	void WriteLine(const Item& item)
	{
		WriteColumn(&ConvertedPart::code);
		fOutput.Write('\t');
		WriteColumn(&ConvertedPart::patch);
		if (!item.description.empty()) {
			fOutput.Write('\t');
			fOutput.Write(item.description);
		}
		fOutput.Write('\n');
	}

	void WriteColumn(std::string ConvertedPart::*column)
	{
		for (size_t i = 0; i < fResult.parts.size(); i++) {
			if (i > 0)
				fOutput.Write('+');
			fOutput.WriteOwn(fResult.parts[i].*column);
		}
	}

	void WriteObject(const Item& item)
	{
		// The description is added even when empty, unlike in the text line.
		fObject.Add("item", item.text)
			.Add("code", Joined(&ConvertedPart::code))
			.Add("patch", Joined(&ConvertedPart::patch))
			.Add("description", item.description);
		fOutput.Write(fObject.Ended());
	}

	// A call refills fJoined, so the reference holds its column only until the next call; the
	// chain in WriteObject passes the codes to Add before it joins the patches.
	const std::string& Joined(std::string ConvertedPart::*column)
	{
		fJoined.clear();
		for (size_t i = 0; i < fResult.parts.size(); i++)
			fJoined += (i > 0 ? "+" : "") + fResult.parts[i].*column;
		return fJoined;
	}

	Console fConsole;
	bool fJson;
	JsonLine fObject;
	std::string fJoined;
	ConvertedItem fResult;
};

int Run(const ConvertOptions& options)
{
	std::optional<Console> console = ConsoleNamed(options.console);
	if (!console)
		return UnknownConsole(options.console, kCommand);
	Output output(STDOUT_FILENO);
	Converter converter(*console, options.format == "json", output);
	const ExitStatus status = ReadItems(options.items, options.files, converter, output, kCommand);
	return Finish(output, status, converter.AnyFailed());
}

}  // namespace

CommandRunner DeclareConvert(Arguments& arguments)
{
	// Shared with the returned runner, because parsing fills these fields after this function has
	// returned.
	auto options = std::make_shared<ConvertOptions>();
	arguments
		.Add({.names = "CONSOLE", .help = ConsoleChoices(), .required = true}, options->console)
		.Add(
			{.names = "ITEM",
				.help =
					"A code or a patch as code lists print them; codes of one cheat joined by '+'"},
			options->items)
		.Add(ItemFileArgument(), options->files)
		.Add(TextOrJsonArgument("item, code, patch, description"), options->format)
		.Footer("With no ITEM and no FILE, items are read from standard input.\n"
				"Output: the code, a tab, the patch (and a tab and the description), one line per "
				"item.\n"
				"A code whose patch is not in ROM converts with a warning; a patch outside ROM is "
				"refused.\n"
				"Exit status: 0 when every item converted, 1 when an item failed, 2 for a usage "
				"error.\n");
	return [options] { return Run(*options); };
}
