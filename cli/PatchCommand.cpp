// SPDX-License-Identifier: MIT
#include "PatchCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "AtomicFile.h"
#include "BpsPatch.h"
#include "IpsPatch.h"
#include "RomChecksums.h"
#include "RomCommand.h"
#include "RomEdits.h"

namespace {

// Writes to OUT a copy of a ROM with the items' patches applied, or an IPS or BPS patch that makes
// this copy. DeclarePatch binds the options and returns a runner for Run, which checks OUT, loads
// the ROM and lets a PatchPlan gather the writes of all items in memory. OUT is written only when
// no item failed, no two writes conflict and the spool reports no error. The lines that show the
// changes wait in a LineSpool and reach standard error after OUT is written.
constexpr std::string_view kCommand = "patch";

struct PatchOptions {
	RomOptions rom;
	std::string out;
	bool all = false;
	// The arguments exclude ips and bps from being given together; with neither, OUT gets the
	// whole patched copy.
	bool ips = false;
	bool bps = false;
	bool keepChecksums = false;
	bool force = false;
};

// The most bytes one item may write: a few parts under --all on a large NES file, yet never an
// item whose parts would fill the machine's memory with lines.
constexpr size_t kMaxItemWrites = 65536;

// Where the lines that show what changed wait until OUT is written: an unnamed temporary file,
// so that their number costs no memory.
class LineSpool {
public:
	LineSpool() : fFile(std::tmpfile()), fLines(fFile ? ::fileno(fFile) : -1) {}
	~LineSpool()
	{
		if (fFile)
			std::fclose(fFile);
	}
	LineSpool(const LineSpool&) = delete;
	LineSpool& operator=(const LineSpool&) = delete;

	// Empty when the spool can be written, else why not.
	std::string Error() const
	{
		return fFile ? fLines.Error()
					 : std::string("cannot make a temporary file: ") + std::strerror(errno);
	}
	Output& Lines() { return fLines; }

	// Copies the lines to out; false when the spool cannot be read back.
	bool CopyTo(Output& out)
	{
		// Lines still in the buffer of fLines must reach the file before it is read from its
		// start. Run asks Error first, so fFile is not null here.
		if (!fLines.Flush() || ::lseek(::fileno(fFile), 0, SEEK_SET) != 0)
			return false;
		char block[64 * 1024];
		for (;;) {
			const ssize_t count = ::read(::fileno(fFile), block, sizeof block);
			if (count < 0 && errno == EINTR)
				continue;
			// Zero is the end of the file and a success; a negative count is a read error, with
			// errno left for the caller's message.
			if (count <= 0)
				return count == 0;
			out.Write(std::string_view(block, size_t(count)));
		}
	}

private:
	// Must stay declared before fLines, whose initializer takes the descriptor from it.
	std::FILE* fFile;
	Output fLines;
};

// Applies what every item writes to a copy of the ROM's bytes, and spools the lines that show it,
// before anything is written.
class PatchPlan : public RomItemVisitor {
public:
	PatchPlan(const LoadedRom& rom, Output& messages, Output& lines, const PatchOptions& options) :
		RomItemVisitor(rom, messages),
		copy(rom.File()),
		fLines(lines),
		fOptions(options)
	{
	}

	// Run reads the patched bytes and the first conflict from here; the loaded ROM keeps its
	// original bytes, which a patch file is made against.
	rom::PatchedCopy copy;
	std::vector<std::string> labels;  // of each part, by the index its writes carry

private:
	void TakePart(const RomPart& part) override
	{
		// Part 0 begins a new item, so the write count and the refusal of the item before it end
		// here.
		if (part.index == 0) {
			fItemWrites = 0;
			fItemRefused = false;
		}
		// One refused part silences the rest of its item, which then gets a single refusal. Parts
		// accepted before it stay in copy, but Run writes no OUT once an item has failed.
		if (fItemRefused)
			return;
		std::string refusal = Refusal(part);
		if (!refusal.empty()) {
			RefusePart(part, std::move(refusal));
			fItemRefused = true;
			return;
		}
		// labels.size() is the index that the label pushed next will get, so these two statements
		// must keep their order: the third accepted part writes with index 2 and its label is
		// labels[2].
		rom::AddWrites(fRom.console, part.found, part.patch, labels.size(), copy);
		labels.push_back(part.Label());
		const rom::PatchBytes written = rom::BytesOf(fRom.console, part.patch);
		for (size_t offset : part.found.offsets) {
			fLine.clear();
			// The line is made from the ROM's own bytes, not from the copy, so it does not depend
			// on what earlier items wrote.
			rom::AppendWhereLine(fLine, part.Label(), offset, fRom.File(), written, {});
			fLines.Write(fLine);
		}
	}

	std::string Refusal(const RomPart& part)
	{
		std::string refusal = rom::RefusalOf(part.found, part.patch, fOptions.all);
		if (!refusal.empty())
			return refusal;
		const size_t width = rom::PatchWidth(fRom.console);
		// The sum runs over all parts of the item and is checked before AddWrites stores anything
		// for this part. With a width of 2, 32768 offsets make 65536 bytes and pass; one more
		// offset makes 65538 and is refused.
		fItemWrites += part.found.offsets.size() * width;
		if (fItemWrites > kMaxItemWrites)
			return "writes more than " + std::to_string(kMaxItemWrites) +
				" bytes, the most one item may write";
		// FixChecksums does not run with this option, so a write to a checksum field stands as the
		// item gives it.
		if (fOptions.keepChecksums)
			return {};
		// Without the option FixChecksums would later replace these bytes and the item would
		// silently lose its effect, so the part is refused.
		for (size_t offset : part.found.offsets)
			if (const auto field =
					rom::RewrittenFieldAt(fRom.layout, fRom.File().size(), offset, width))
				return std::string("writes the ") + field->name + " at 0x" +
					rom::HexText(unsigned(field->offset), 1) +
					", which patch rewrites; --keep-checksums writes it as given";
		return {};
	}

	Output& fLines;
	const PatchOptions& fOptions;
	std::string fLine;
	size_t fItemWrites = 0;
	bool fItemRefused = false;
};

std::string Described(const rom::Conflict& conflict, const std::vector<std::string>& labels)
{
	// The part numbers are those TakePart passed to AddWrites, which index labels.
	return "'" + labels[conflict.first.part] + "' and '" + labels[conflict.second.part] +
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
	// Tested apart from the overwrite rule, so that --force cannot make OUT replace the ROM.
	if (rom::IsSameFile(options.rom.rom, options.out))
		return UsageError(options.out + ": is the ROM file itself; patch never writes to ROM",
			kCommand);
	// The same rule is passed again to WriteFileAtomically, since OUT may come into being while
	// the items are read.
	const std::string refusal = rom::RefusalToWrite(options.out, OverwriteOf(options));
	if (!refusal.empty())
		return UsageError(options.out + ": " + refusal, kCommand);
	return kAllGood;
}

// The bytes OUT gets: the patched copy itself, or a patch that makes it from ROM.
std::span<const uint8_t> OutputOf(const PatchOptions& options, std::span<const uint8_t> original,
	std::span<const uint8_t> patched, std::vector<uint8_t>& patch)
{
	// The patch is stored in the caller's vector because the returned span points into it; the
	// vector must outlive the span.
	if (options.ips)
		patch = rom::IpsPatch(original, patched);
	else if (options.bps)
		patch = rom::BpsPatch(original, patched);
	else
		return patched;
	return patch;
}

std::string WriteOut(const PatchOptions& options, std::span<const uint8_t> bytes)
{
	if (options.out == kStandardOutput)
		return rom::WriteToDescriptor(STDOUT_FILENO, bytes);
	return rom::WriteFileAtomically(options.out, bytes, OverwriteOf(options));
}

int Run(const PatchOptions& options)
{
	if (ExitStatus status = CheckOut(options); status != kAllGood)
		return status;
	LoadedRom rom;
	if (ExitStatus status = LoadRom(options.rom, kCommand, rom); status != kAllGood)
		return status;
	Output messages(STDERR_FILENO);
	LineSpool spool;
	// The plan keeps references to rom, messages, the spool's lines and options, so they are
	// declared before it and outlive it.
	PatchPlan plan(rom, messages, spool.Lines(), options);
	if (ExitStatus status = plan.ReadItems(options.rom, kCommand); status != kAllGood)
		return status;
	// Asked before the test for no labels: a run whose only item failed also has none, and must
	// end as a failure, not as a usage error.
	if (plan.AnyFailed()) {
		Complain(options.out + ": not written");
		return kSomeFailed;
	}
	if (plan.labels.empty())
		return UsageError("no item to patch with", kCommand);
	// Known only after the last item, since any two parts of the run may write to the same offset.
	if (const std::optional<rom::Conflict>& conflict = plan.copy.FirstConflict()) {
		Complain(Described(*conflict, plan.labels) + "; " + options.out + ": not written");
		return kSomeFailed;
	}
	if (const std::string error = spool.Error(); !error.empty()) {
		Complain(error + "; " + options.out + ": not written");
		return kSomeFailed;
	}

	const std::span<uint8_t> patched = plan.copy.Bytes();
	// Changes the patched bytes in place, so it comes after all items' writes and before OutputOf;
	// an IPS or BPS patch thus carries the new checksums too.
	const std::vector<rom::ChecksumChange> checksums = options.keepChecksums
		? std::vector<rom::ChecksumChange>()
		: rom::FixChecksums(rom.layout, patched);
	std::vector<uint8_t> patch;
	const std::string error = WriteOut(options, OutputOf(options, rom.File(), patched, patch));
	if (!error.empty()) {
		Complain(options.out + ": " + error);
		return kSomeFailed;
	}
	// OUT is already written at this point, so failing to show the lines is reported but does not
	// change the exit status.
	if (!spool.CopyTo(messages))
		Complain(
			std::string("cannot read back the lines of what changed: ") + std::strerror(errno));
	// Complain does not go through this buffer; without the flush the checksum lines could come
	// before the lines of what changed.
	messages.Flush();
	for (const rom::ChecksumChange& change : checksums)
		Complain(Described(change));
	return kAllGood;
}

}  // namespace

CommandRunner DeclarePatch(Arguments& arguments)
{
	// The arguments are bound to these fields before parsing fills them, and the returned runner
	// shares ownership, so the options outlive this function.
	auto options = std::make_shared<PatchOptions>();
	AddRomArguments(arguments, options->rom);
	arguments
		.Add({.names = "-o,--output",
				 .help = "Write the patched copy to OUT, a new or regular file ('-': standard "
						 "output)",
				 .typeName = "OUT",
				 .required = true},
			options->out)
		.Add({.names = "--all",
				 .help = "Patch every candidate offset of a code without a compare value"},
			options->all)
		.Add({.names = "--ips", .help = "Write an IPS patch to OUT instead of a copy of ROM"},
			options->ips)
		.Add({.names = "--bps", .help = "Write a BPS patch to OUT instead of a copy of ROM"},
			options->bps)
		.Exclusive("--ips", "--bps")
		.Add({.names = "--keep-checksums",
				 .help = "Leave the checksums of the ROM's header as they are, and let items "
						 "write them"},
			options->keepChecksums)
		.Add({.names = "--force", .help = "Replace OUT if it exists"}, options->force)
		.Footer("With no ITEM and no FILE, items are read from standard input. ROM may be a zip\n"
				"archive that holds the one ROM file.\n"
				"OUT appears whole or not at all; ROM is never written. What changed goes to "
				"standard\n"
				"error as 'zandor where' lines, with the checksums that were rewritten. An item "
				"that\n"
				"writes a checksum patch rewrites is refused unless --keep-checksums is given.\n"
				"Exit status: 0 when OUT was written, 1 when an item or the writing failed (OUT is "
				"not\n"
				"written then), 2 for a usage error.\n");
	return [options] { return Run(*options); };
}
