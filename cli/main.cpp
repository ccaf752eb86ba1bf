// zandor: one function per subcommand; the command line requires exactly one.
#include "CheckCommand.h"
#include "CommandLine.h"
#include "ConvertCommand.h"
#include "PatchCommand.h"
#include "WhereCommand.h"

int main(int argc, char** argv)
{
	CLI::App app;
	SetUpCommandLine(app);
	ConvertOptions convert;
	CheckOptions check;
	RomOptions where;
	PatchOptions patch;
	CLI::App* convertCommand = AddConvertCommand(app, convert);
	CLI::App* checkCommand = AddCheckCommand(app, check);
	CLI::App* whereCommand = AddWhereCommand(app, where);
	AddPatchCommand(app, patch);
	if (std::optional<int> status = ParseCommandLine(app, argc, argv))
		return *status;
	if (convertCommand->parsed())
		return RunConvert(convert);
	if (checkCommand->parsed())
		return RunCheck(check);
	if (whereCommand->parsed())
		return RunWhere(where);
	return RunPatch(patch);
}
