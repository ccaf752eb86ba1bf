#include "RomCommand.h"

#include "CommandRun.h"

namespace {

rom::SnesMapping MappingOf(const RomOptions& options)
{
	if (options.loRom)
		return rom::SnesMapping::LoRom;
	return options.hiRom ? rom::SnesMapping::HiRom : rom::SnesMapping::Unknown;
}

}  // namespace

void AddRomOptions(CLI::App& command, RomOptions& options)
{
	command.add_option("CONSOLE", options.console, "nes, snes, genesis, gb or gg")->required();
	command.add_option("ROM", options.rom, "The ROM file")->required()->type_name("ROM");
	command.add_option("ITEM", options.items,
		"A code or a patch as code lists print them; codes of one cheat joined by '+'");
	command
		.add_option("-f,--file", options.files,
			"Read items from FILE, one a line, the rest of the line a description ('-': standard "
			"input)")
		->type_name("FILE")
		->allow_extra_args(false);
	command.add_flag("--force-format", options.forceFormat,
		"Use ROM even when it does not look like a ROM of the console");
	CLI::Option* lo = command.add_flag("--lorom", options.loRom,
		"SNES: read ROM as LoROM, whatever its internal headers say");
	CLI::Option* hi = command.add_flag("--hirom", options.hiRom,
		"SNES: read ROM as HiROM, whatever its internal headers say");
	lo->excludes(hi);
}

ExitStatus LoadRom(const RomOptions& options, std::string_view command, LoadedRom& loaded)
{
	const std::optional<Console> console = ConsoleNamed(options.console);
	if (!console)
		return UnknownConsole(options.console, command);
	rom::RomRead read = rom::ReadRom(options.rom);
	if (!read.error.empty())
		return UsageError(options.rom + ": " + read.error, command);
	const rom::LayoutResult recognised =
		rom::RecogniseRom(*console, read.image.Bytes(), {options.forceFormat, MappingOf(options)});
	if (recognised.error != rom::LayoutError::None)
		return UsageError(options.rom + ": " + recognised.message, command);
	if (const std::string note = rom::BankingNote(recognised.layout); !note.empty())
		Complain(options.rom + ": " + note);
	loaded = {*console, std::move(read.image), recognised.layout};
	return kAllGood;
}

const std::string& RomPart::Label() const
{
	return converted.given == FormKind::Code ? converted.code : converted.patch;
}

RomItemVisitor::RomItemVisitor(const LoadedRom& rom, Output& output) : fRom(rom), fOutput(output) {}

void RomItemVisitor::Take(const Item& item)
{
	ConvertItem(fRom.console, item.text, item.description, fConverted);
	if (!fConverted.Converted()) {
		Refuse(Origin(item), DescribeFailure(item.text, fConverted.failures.front()));
		return;
	}
	for (size_t index = 0; index < fConverted.parts.size(); ++index) {
		const ConvertedPart& converted = fConverted.parts[index];
		const rom::RomPatch patch{converted.address,
			converted.compare ? std::optional<uint8_t>(uint8_t(*converted.compare)) : std::nullopt,
			uint16_t(converted.value)};
		fFound = rom::FindOffsets(fRom.layout, fRom.File(), patch);
		TakePart({item, index, converted, patch, fFound});
	}
}

void RomItemVisitor::Refuse(std::string_view origin, std::string_view reason)
{
	// What came before the bad item is out first, so that both streams keep its order.
	fOutput.Flush();
	Complain(std::string(origin) + ": " + std::string(reason));
	fAnyFailed = true;
}

void RomItemVisitor::RefusePart(const RomPart& part, std::string reason)
{
	Refuse(Origin(part.item),
		DescribeFailure(part.item.text,
			{part.index, part.Label(), FormKind::Bad, std::move(reason)}));
}

ExitStatus RomItemVisitor::ReadItems(const RomOptions& options, std::string_view command)
{
	return ::ReadItems(options.items, options.files, *this, fOutput, command);
}
