// SPDX-License-Identifier: MIT
// zandor: one row per subcommand; the command line requires exactly one.
#include <array>

#include "CheckCommand.h"
#include "CommandLine.h"
#include "ConvertCommand.h"
#include "ExportCommand.h"
#include "IdentifyCommand.h"
#include "PatchCommand.h"
#include "WhereCommand.h"

namespace {

// Each row pairs a name and its help text with the function that declares the arguments and
// returns the runner. A new subcommand needs its row here and its header above; the array takes
// its size from the rows.
constexpr std::array kSubcommands = {
	Subcommand{"convert",
		"Convert Game Genie codes to the patches they stand for, and patches to codes",
		DeclareConvert},
	Subcommand{"identify",
		"Tell every way a cheat's code can be read: console, device, the memory it reaches, "
		"its patch",
		DeclareIdentify},
	Subcommand{"check",
		"Check cheat files (libretro .cht) and code lists for codes that are not what they claim",
		DeclareCheck},
	Subcommand{"where", "Show the bytes of a ROM file that codes or patches change", DeclareWhere},
	Subcommand{"patch", "Write a copy of a ROM file with codes or patches applied, or an IPS patch",
		DeclarePatch},
	Subcommand{"export", "Write a cheat file in another emulator's format", DeclareExport},
};

}  // namespace

// The result becomes the exit status of the process, so scripts see what the chosen command
// returned.
int main(int argc, char** argv)
{
	return RunCommandLine(kSubcommands, argc, argv);
}
