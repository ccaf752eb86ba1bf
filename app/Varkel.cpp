#include "Varkel.h"

#include "GGWin.h"
#include "ProgramOptions.h"

Varkel::Varkel() :
	BApplication("application/x-vnd.Varkel"),
	launcher(new GGWin(BRect(200, 200, 530, 280)))
{
	launcher->Show();
}

Varkel::~Varkel() = default;

int main(int argc, char** argv)
{
	if (const std::optional<int> status = RunProgramOptions(argc, argv))
		return *status;
	Varkel varkel;
	varkel.Run();
	return 0;
}
