#include "PatchCommand.h"

#include <unistd.h>

#include "AtomicFile.h"
#include "IpsPatch.h"
#include "RomChecksums.h"
#include "RomEdits.h"

namespace {

constexpr std::string_view kCommand = "patch";

// Gathers what every item writes, and the lines that show it, before anything is written.
class PatchPlan : public RomItemVisitor {
public:
	PatchPlan(const LoadedRom& rom, Output& messages, bool everyCandidate) :
		RomItemVisitor(rom, messages),
		fEveryCandidate(everyCandidate)
	{
	}

	std::vector<rom::ByteWrite> writes;
	std::vector<std::string> labels;  // of each part, by the index its writes carry
	std::string lines;

private:
	void TakePart(const RomPart& part) override
	{
		std::string refusal = rom::RefusalOf(part.found, part.patch, fEveryCandidate);
		if (!refusal.empty()) {
			RefusePart(part, std::move(refusal));
			return;
		}
		rom::AddWrites(fRom.console, part.found, part.patch, labels.size(), writes);
		labels.push_back(part.Label());
		const rom::PatchBytes written = rom::BytesOf(fRom.console, part.patch);
		for (size_t offset : part.found.offsets)
			rom::AppendWhereLine(lines, part.Label(), offset, fRom.File(), written, {});
	}

	bool fEveryCandidate;
};

std::string Described(const rom::Conflict& conflict, const std::vector<std::string>& labels)
{
	return "'" + labels[conflict.first.item] + "' and '" + labels[conflict.second.item] +
		"' write different bytes to 0x" + rom::HexText(unsigned(conflict.first.offset), 1) + " (" +
		rom::HexText(conflict.first.value, 2) + " and " + rom::HexText(conflict.second.value, 2) +
		")";
}

std::string Described(const rom::ChecksumChange& change)
{
	return std::string(change.name) + " at 0x" + rom::HexText(unsigned(change.offset), 1) + ": " +
		rom::HexText(change.before, change.digits) + " -> " +
		rom::HexText(change.after, change.digits);
}

constexpr std::string_view kStandardOutput = "-";

rom::Overwrite OverwriteOf(const PatchOptions& options)
{
	return options.force ? rom::Overwrite::Replace : rom::Overwrite::Refuse;
}

// The checks that need neither the ROM's bytes nor the items, so that a wrong OUT is told at once.
ExitStatus CheckOut(const PatchOptions& options)
{
	if (options.out == kStandardOutput)
		return kAllGood;
	if (rom::IsSameFile(options.rom.rom, options.out))
		return UsageError(options.out + ": is the ROM file itself; patch never writes to ROM",
			kCommand);
	const std::string refusal = rom::RefusalToWrite(options.out, OverwriteOf(options));
	if (!refusal.empty())
		return UsageError(options.out + ": " + refusal, kCommand);
	return kAllGood;
}

std::string WriteOut(const PatchOptions& options, std::span<const uint8_t> bytes)
{
	if (options.out == kStandardOutput)
		return rom::WriteToDescriptor(STDOUT_FILENO, bytes);
	return rom::WriteFileAtomically(options.out, bytes, OverwriteOf(options));
}

}  // namespace

CLI::App* AddPatchCommand(CLI::App& app, PatchOptions& options)
{
	CLI::App* command = app.add_subcommand(std::string(kCommand),
		"Write a copy of a ROM file with codes or patches applied, or an IPS patch");
	AddRomOptions(*command, options.rom);
	command
		->add_option("-o,--output", options.out,
			"Write the patched copy to OUT, a new or regular file ('-': standard output)")
		->required()
		->type_name("OUT");
	command->add_flag("--all", options.all,
		"Patch every candidate offset of a code without a compare value");
	command->add_flag("--ips", options.ips, "Write an IPS patch to OUT instead of a copy of ROM");
	command->add_flag("--keep-checksums", options.keepChecksums,
		"Leave the checksums of the ROM's header as they are");
	command->add_flag("--force", options.force, "Replace OUT if it exists");
	command->footer(
		"With no ITEM and no FILE, items are read from standard input.\n"
		"OUT appears whole or not at all; ROM is never written. What changed goes to standard\n"
		"error as 'zandor where' lines, with the checksums that were rewritten.\n"
		"Exit status: 0 when OUT was written, 1 when an item or the writing failed (OUT is not\n"
		"written then), 2 for a usage error.\n");
	return command;
}

int RunPatch(const PatchOptions& options)
{
	if (ExitStatus status = CheckOut(options); status != kAllGood)
		return status;
	LoadedRom rom;
	if (ExitStatus status = LoadRom(options.rom, kCommand, rom); status != kAllGood)
		return status;
	Output messages(STDERR_FILENO);
	PatchPlan plan(rom, messages, options.all);
	if (ExitStatus status = plan.ReadItems(options.rom, kCommand); status != kAllGood)
		return status;
	if (plan.AnyFailed()) {
		Complain(options.out + ": not written");
		return kSomeFailed;
	}
	if (plan.labels.empty())
		return UsageError("no item to patch with", kCommand);
	if (const std::optional<rom::Conflict> conflict = rom::SortAndFindConflict(plan.writes)) {
		Complain(Described(*conflict, plan.labels) + "; " + options.out + ": not written");
		return kSomeFailed;
	}

	std::vector<uint8_t> patched(rom.File().begin(), rom.File().end());
	rom::ApplyWrites(plan.writes, patched);
	const std::vector<rom::ChecksumChange> checksums = options.keepChecksums
		? std::vector<rom::ChecksumChange>()
		: rom::FixChecksums(rom.layout, patched);
	const std::string error =
		WriteOut(options, options.ips ? rom::IpsPatch(rom.File(), patched) : patched);
	if (!error.empty()) {
		Complain(options.out + ": " + error);
		return kSomeFailed;
	}
	messages.Write(plan.lines);
	messages.Flush();
	for (const rom::ChecksumChange& change : checksums)
		Complain(Described(change));
	return kAllGood;
}
