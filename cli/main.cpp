// zandor: one function per subcommand.
#include "CheckCommand.h"
#include "CommandLine.h"
#include "ConvertCommand.h"

int main(int argc, char** argv)
{
	CLI::App app;
	SetUpCommandLine(app);
	ConvertOptions convert;
	CheckOptions check;
	CLI::App* convertCommand = AddConvertCommand(app, convert);
	AddCheckCommand(app, check);
	if (std::optional<int> status = ParseCommandLine(app, argc, argv))
		return *status;
	return convertCommand->parsed() ? RunConvert(convert) : RunCheck(check);
}
