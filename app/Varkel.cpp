#include "Varkel.h"

#include <QtOptions.h>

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
	// Qt's options first, as every Qt application takes them; the rest are ours.
	argc = kit::TakeQtOptions(argc, argv);
	if (const std::optional<int> status = RunProgramOptions(argc, argv))
		return *status;
	Varkel varkel;
	varkel.Run();
	return 0;
}
