// zandor patch CONSOLE ROM -o OUT [ITEM...]: a patched copy of ROM, or an IPS patch, written to OUT
// whole or not at all; ROM itself is never written.
#ifndef CLI_PATCH_COMMAND_H
#define CLI_PATCH_COMMAND_H

#include <string>

// CLI11 in full: its classes are defined across its headers, and each user needs them all.
#include <CLI/CLI.hpp>

#include "RomCommand.h"

struct PatchOptions {
	RomOptions rom;
	std::string out;
	bool all = false;
	bool ips = false;
	bool keepChecksums = false;
	bool force = false;
};

CLI::App* AddPatchCommand(CLI::App& app, PatchOptions& options);
int RunPatch(const PatchOptions& options);

#endif  // CLI_PATCH_COMMAND_H
