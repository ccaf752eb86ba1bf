// SPDX-License-Identifier: MIT
// Starts the launcher as the program does (the application object, then the launcher shown)
// and reports the moment it is first painted; then quits the way "QUIT" does.
#include <AppDefs.h>
#include <Application.h>

#include "FirstPaint.h"
#include "GGWin.h"

int main()
{
	BApplication application("application/x-vnd.Varkel-startup-probe");
	FirstPaint firstPaint([] { be_app->PostMessage(B_QUIT_REQUESTED); });
	GGWin* launcher = new GGWin(BRect(200, 200, 530, 280));
	launcher->Show();
	application.Run();
	return 0;
}
