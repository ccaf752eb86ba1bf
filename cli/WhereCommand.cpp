// SPDX-License-Identifier: MIT
#include "WhereCommand.h"

#include <unistd.h>

#include <memory>

#include "CommandRun.h"
#include "JsonLine.h"
#include "RomCommand.h"
#include "RomEdits.h"

namespace {

constexpr std::string_view kCommand = "where";

bool HasCompareCodes(Console console)
{
	return FactsOf(console).patch.compare;
}

// Writes one line or one JSON object for each offset of a part. The buffers are members so that
// they are reused from one offset to the next.
class WhereLines : public RomItemVisitor {
public:
	WhereLines(const LoadedRom& rom, bool json, Output& output) :
		RomItemVisitor(rom, output),
		fJson(json)
	{
	}

private:
	void TakePart(const RomPart& part) override
	{
		// A part found nowhere counts as a failure, which gives the exit status 1 that the help
		// text promises.
		if (part.found.offsets.empty()) {
			RefusePart(part, rom::NoOffsetReason(part.found.none, part.patch));
			return;
		}
		const rom::PatchBytes written = rom::BytesOf(fRom.console, part.patch);
		// A compare value helps only to tell several offsets apart, so with one offset, or a part
		// that already has a compare value, no code is offered. If two offsets hold 3C and A9,
		// each gets a code that compares with its own byte.
		const bool offerCodes =
			HasCompareCodes(fRom.console) && !part.patch.compare && part.found.offsets.size() > 1;
		for (size_t offset : part.found.offsets) {
			const std::string_view code = offerCodes
				? CodeComparingWith(part.patch, fRom.File()[offset])
				: std::string_view();
			if (fJson) {
				WriteObject(part.Label(), offset, written, code);
				continue;
			}
			fLine.clear();
			rom::AppendWhereLine(fLine, part.Label(), offset, fRom.File(), written, code);
			fOutput.Write(fLine);
		}
	}

	// {"item", "offset", "now", "patched", "code"}: the where line's columns, the offset a
	// number, the code null where none is offered.
	void WriteObject(std::string_view label, size_t offset, const rom::PatchBytes& written,
		std::string_view code)
	{
		// The range must lie within the file: subspan() does not check that offset and width fit.
		fObject.Add("item", label)
			.Add("offset", static_cast<long>(offset))
			.Add("now", BytesText(fRom.File().subspan(offset, written.width)))
			.Add("patched", BytesText(std::span<const uint8_t>(written.bytes, written.width)))
			.AddOrNull("code", code.empty() ? std::nullopt : std::optional<std::string_view>(code));
		fOutput.Write(fObject.Ended());
	}

	// Two digits for each byte with nothing between them, so 4E and 71 give "4E71".
	static std::string BytesText(std::span<const uint8_t> bytes)
	{
		std::string text;
		for (uint8_t byte : bytes)
			text += rom::HexText(byte, 2);
		return text;
	}

	// The code of the part with the byte at an offset as its compare value: it patches only the
	// banks that hold that byte. Made by the library from the patch, as `convert` makes a
	// patch's code.
	std::string_view CodeComparingWith(const rom::RomPatch& patch, uint8_t compare)
	{
		// Fills in the form that reading a typed patch would give. The masks keep the address to
		// four digits and the value to two, and each field is overwritten on every call.
		fForm.kind = FormKind::Patch;
		fForm.address.Assign(rom::HexText(patch.address & 0xFFFF, 4));
		fForm.compare.Assign(rom::HexText(compare, 2));
		fForm.value.Assign(rom::HexText(patch.value & 0xFF, 2));
		// A failed conversion gives an empty view, which the callers show as no code.
		if (!ConvertPart(fRom.console, fForm, fSafer))
			return {};
		// A view into fSafer, valid until the next call, so each line is written before the next
		// code is made.
		return fSafer.code;
	}

	bool fJson;
	std::string fLine;
	JsonLine fObject;
	FormReading fForm;
	ConvertedPart fSafer;
};

int Run(const RomOptions& options)
{
	// Declared before the visitor, which keeps a reference to it.
	LoadedRom rom;
	if (ExitStatus status = LoadRom(options, kCommand, rom); status != kAllGood)
		return status;
	Output output(STDOUT_FILENO);
	WhereLines lines(rom, options.format == "json", output);
	const ExitStatus status = lines.ReadItems(options, kCommand);
	return Finish(output, status, lines.AnyFailed());
}

}  // namespace

CommandRunner DeclareWhere(Arguments& arguments)
{
	// The options are filled when the command line is parsed and read when the command runs, both
	// after this function has returned. The runner's copy of the pointer keeps them alive.
	auto options = std::make_shared<RomOptions>();
	AddRomArguments(arguments, *options);
	arguments.Add(TextOrJsonArgument("item, offset, now, patched, code"), options->format)
		.Footer(
			"With no ITEM and no FILE, items are read from standard input.\n"
			"Output, one line per file offset: the item, the offset in the file (headers "
			"included),\n"
			"the bytes there now and the bytes the patch writes; for a NES, Game Boy or Game Gear "
			"code\n"
			"with several candidate offsets, also the longer code that reaches only that one's "
			"banks.\n"
			"Exit status: 0 when every item has an offset, 1 when one has none, 2 for a usage "
			"error.\n");
	return [options] { return Run(*options); };
}
