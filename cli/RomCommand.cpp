// SPDX-License-Identifier: MIT
#include "RomCommand.h"

#include "CommandRun.h"

namespace {

// AddRomArguments() makes the two flags exclusive, so the order of the tests does not matter.
// Unknown means that neither was given.
rom::SnesMapping MappingOf(const RomOptions& options)
{
	if (options.loRom)
		return rom::SnesMapping::LoRom;
	return options.hiRom ? rom::SnesMapping::HiRom : rom::SnesMapping::Unknown;
}

}  // namespace

// Binds the arguments to the fields of options, so options must outlive the parsing.
void AddRomArguments(Arguments& arguments, RomOptions& options)
{
	arguments.Add({.names = "CONSOLE", .help = ConsoleChoices(), .required = true}, options.console)
		.Add({.names = "ROM", .help = "The ROM file", .typeName = "ROM", .required = true},
			options.rom)
		.Add(
			{.names = "ITEM",
				.help =
					"A code or a patch as code lists print them; codes of one cheat joined by '+'"},
			options.items)
		.Add(ItemFileArgument(), options.files)
		.Add({.names = "--force-format",
				 .help = "Use ROM even when it does not look like a ROM of the console"},
			options.forceFormat)
		.Add({.names = "--lorom",
				 .help = "SNES: read ROM as LoROM, whatever its internal headers say"},
			options.loRom)
		.Add({.names = "--hirom",
				 .help = "SNES: read ROM as HiROM, whatever its internal headers say"},
			options.hiRom)
		.Exclusive("--lorom", "--hirom");
}

// The console name is checked before the file is read, and loaded is written only on success, so
// after an error it is as the caller left it.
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
	// A note is only printed; the ROM is still used.
	if (const std::string note = rom::BankingNote(recognised.layout); !note.empty())
		Complain(options.rom + ": " + note);
	// The image is moved away here, so this must come after RecogniseRom(), which reads its bytes.
	loaded = {*console, std::move(read.image), recognised.layout};
	return kAllGood;
}

// The reference points into the converted part, whose storage the visitor reuses for the next
// item.
const std::string& RomPart::Label() const
{
	return converted.given == FormKind::Code ? converted.code : converted.patch;
}

RomItemVisitor::RomItemVisitor(const LoadedRom& rom, Output& output) : ItemWriter(output), fRom(rom)
{
}

void RomItemVisitor::Take(const Item& item)
{
	ConvertItem(fRom.console, item.text, item.description, fConverted);
	// One part that cannot be converted refuses the whole item, with the first failure as the
	// message. Past this point the parts stand alone: one may be refused while the others are
	// taken.
	if (!fConverted.Converted()) {
		Refuse(Origin(item), DescribeFailure(item.text, fConverted.failures.front()));
		return;
	}
	// A part outside ROM is refused: the ROM file holds no byte of it.
	fWarnings.clear();
	// A part outside ROM gets its refusal below, so its warning is dropped. The index of a warning
	// is that of its part.
	for (const PartFailure& warning : fConverted.warnings) {
		if (ReachesRom(fRom.console, fConverted.parts[warning.index]))
			fWarnings.push_back(warning);
	}
	WarnOf(item, fWarnings, fOutput);
	for (size_t index = 0; index < fConverted.parts.size(); ++index) {
		const ConvertedPart& converted = fConverted.parts[index];
		const std::optional<uint32_t> compare = converted.Compare();
		const rom::RomPatch patch{converted.address,
			compare ? std::optional<uint8_t>(uint8_t(*compare)) : std::nullopt,
			uint16_t(converted.Value())};
		if (!ReachesRom(fRom.console, converted)) {
			// The part refers to this member, so it is emptied to keep the offsets of an earlier
			// part out of the refusal.
			fFound = {};
			RefusePart({item, index, converted, patch, fFound},
				NotRomPatchReason(fRom.console, converted));
			continue;
		}
		fFound = rom::FindOffsets(fRom.layout, fRom.File(), patch);
		// The part holds references to members that the next round overwrites, so TakePart() must
		// copy what it wants to keep.
		TakePart({item, index, converted, patch, fFound});
	}
}

void RomItemVisitor::RefusePart(const RomPart& part, std::string reason)
{
	Refuse(Origin(part.item),
		DescribeFailure(part.item.text,
			{part.index, part.Label(), FormKind::Bad, std::move(reason)}));
}

ExitStatus RomItemVisitor::ReadItems(const RomOptions& options, std::string_view command)
{
	// The leading :: is needed, because the member of the same name hides the free function.
	return ::ReadItems(options.items, options.files, *this, fOutput, command);
}
