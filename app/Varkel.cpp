#include "Varkel.h"

#include "GGWin.h"

Varkel::Varkel()
	:
	BApplication("application/x-vnd.Varkel"),
	launcher(new GGWin(BRect(200, 200, 530, 280)))
{
	launcher->Show();
}

Varkel::~Varkel() = default;

int main()
{
	Varkel varkel;
	varkel.Run();
	return 0;
}
