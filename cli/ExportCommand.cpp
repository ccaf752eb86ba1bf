// SPDX-License-Identifier: MIT
#include "ExportCommand.h"

#include <unistd.h>

#include <memory>

#include "AtomicFile.h"
#include "CheatFileSource.h"
#include "RetroArchCores.h"

namespace {

// Writes a loaded cheat file in another format and tells what that format could not hold. Run
// first settles the format, the core and the output path, so that a bad call fails before the
// input is read. Then the file is loaded, adapted to a core if one is named, rendered into memory,
// its losses reported and the bytes written. Losses give kSomeFailed, but a failed write outranks
// them.
constexpr std::string_view kCommand = "export";

struct ExportOptions {
	std::string to;
	std::string core;
	std::string out;
	bool force = false;
	CheatSource source;
};

// Says each entry the target could not hold whole, one line each; gives whether there was one.
bool Report(const LoadedCheats& loaded, const std::vector<CheatLoss>& losses)
{
	for (const CheatLoss& loss : losses) {
		// The index is into the loaded file's entries, so a loss counted in any other file must be
		// mapped back before it gets here.
		const CheatEntry& entry = loaded.file.entries[loss.entry];
		Complain(EntryOrigin(loaded, entry) + ": '" + entry.description + "': " + loss.message +
			(loss.leftOut ? "; left out" : ""));
	}
	return !losses.empty();
}

// The file as it is, without -o or with "-o -" on standard output: it is the file's bytes, which
// a shell redirection keeps.
ExitStatus WriteOut(const ExportOptions& options, const std::string& bytes)
{
	std::span data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
	bool toOutput = options.out.empty() || options.out == "-";
	const std::string error = toOutput
		? rom::WriteToDescriptor(STDOUT_FILENO, data)
		: rom::WriteFileAtomically(options.out, data,
			  options.force ? rom::Overwrite::Replace : rom::Overwrite::Refuse);
	if (!error.empty()) {
		Complain((toOutput ? std::string("standard output") : options.out) + ": " + error);
		return kUsageError;
	}
	return kAllGood;
}

int Run(const ExportOptions& options)
{
	const CheatFormatInfo* target = CheatFormatNamed(options.to);
	if (!target)
		return UsageError("unknown format '" + options.to + "' (" + CheatFormatNames() + ")",
			kCommand);
	std::optional<RetroArchCore> core;
	if (!options.core.empty()) {
		// Checked before the name is looked up, so a core given with another format is refused
		// even when its name is known.
		if (target->format != CheatFormat::RetroArch)
			return UsageError("--core is for --to retroarch", kCommand);
		core = RetroArchCoreNamed(options.core);
		if (!core)
			return UsageError("unknown core '" + options.core + "' (" + RetroArchCoreNames() + ")",
				kCommand);
	}
	const rom::Overwrite overwrite =
		options.force ? rom::Overwrite::Replace : rom::Overwrite::Refuse;
	// Asked here to fail early, before any loading; WriteFileAtomically gets the same choice again
	// when the file is written.
	if (!options.out.empty() && options.out != "-") {
		if (std::string refusal = rom::RefusalToWrite(options.out, overwrite); !refusal.empty())
			return UsageError(options.out + ": " + refusal, kCommand);
	}
	// Only a missing -o is refused: "-o -" passes, as an explicit request for binary data on
	// standard output.
	if (target->binary && options.out.empty())
		return UsageError(std::string(target->name) + " files are binary: give -o OUT", kCommand);
	LoadedCheats loaded;
	if (ExitStatus status = LoadCheats(options.source, kCommand, loaded); status != kAllGood)
		return status;
	std::vector<CheatLoss> losses;
	std::string bytes;
	if (core) {
		CoreFile forCore = FileForCore(*core, loaded.file, losses);
		std::vector<CheatLoss> written;
		target->write(forCore.file, bytes, written);
		// These losses count entries of the core's file; origins turns them back into indexes of
		// the loaded file, which Report uses. With origins {0, 2}, a loss at entry 1 becomes one
		// at entry 2.
		for (CheatLoss& loss : written) {
			loss.entry = forCore.origins[loss.entry];
			losses.push_back(std::move(loss));
		}
	} else {
		target->write(loaded.file, bytes, losses);
	}
	// Told before writing, so the losses are known even when the write then fails.
	bool reported = Report(loaded, losses);
	if (ExitStatus status = WriteOut(options, bytes); status != kAllGood)
		return status;
	return reported ? kSomeFailed : kAllGood;
}

}  // namespace

CommandRunner DeclareExport(Arguments& arguments)
{
	// The runner's copy of this pointer keeps the fields alive until they are parsed into and
	// read.
	auto options = std::make_shared<ExportOptions>();
	static const std::string formats = "One of: " + CheatFormatNames();
	arguments
		.Add({.names = "FILE", .help = "The cheat file ('-': standard input)", .required = true},
			options->source.path)
		.Add({.names = "--to",
				 .help = "The format to write. " + formats,
				 .typeName = "FORMAT",
				 .required = true},
			options->to)
		.Add({.names = "--from",
				 .help = "The format of FILE, when its content does not tell",
				 .typeName = "FORMAT"},
			options->source.format)
		.Add({.names = "--console",
				 .help = "Whose cheats FILE holds, when neither it nor its folder tells (" +
					 ConsoleChoices() + ")",
				 .typeName = "CONSOLE"},
			options->source.console)
		.Add({.names = "--core",
				 .help = "With --to retroarch: write the codes as this core reads them (" +
					 RetroArchCoreNames() + ")",
				 .typeName = "CORE"},
			options->core)
		.Add({.names = "-o,--output",
				 .help = "Write to OUT (a temporary file beside it, then renamed) instead of "
						 "standard output; '-' is standard output, where a binary format goes "
						 "only so",
				 .typeName = "OUT"},
			options->out)
		.Add({.names = "--force", .help = "Replace OUT if it exists"}, options->force)
		.Footer("Each entry the target cannot hold whole is told on standard error with its "
				"file and line.\n"
				"Exit status: 0 when every entry was carried, 1 when an entry was reported (the "
				"rest is still written), 2 for a usage error or an unreadable FILE.\n");
	return [options] { return Run(*options); };
}
