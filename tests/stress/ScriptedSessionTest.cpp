// SPDX-License-Identifier: MIT
// A whole session as a user has it: the launcher with its six images, each converter window
// opened in turn, a code typed and converted, the window closed, then "QUIT". Under LeakSanitizer
// (the AddressSanitizer build) or valgrind the process must then end without a leak from our code:
// CTest starts it in the source tree, so that the launcher reads the images of res/, which stay
// allocated until the program ends.
#include <AppDefs.h>
#include <Application.h>
#include <Control.h>

#include <QTimer>

#include <gtest/gtest.h>

#include "AppTesting.h"
#include "BitmapView.h"
#include "Consoles.h"

using namespace app_testing;
using namespace stress;

namespace {

int CountImages(BWindow* launcher)
{
	launcher->Lock();
	int images = 0;
	BView* background = launcher->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren(); i++)
		images += dynamic_cast<BitmapView*>(background->ChildAt(i)) != nullptr ? 1 : 0;
	launcher->Unlock();
	return images;
}

TEST(ScriptedSession, EveryWindowOpenedTypedIntoAndClosedThenQuit)
{
	BWindow* launcher = ShowLauncher();
	EXPECT_EQ(CountImages(launcher), 6) << "the session should run where res/ holds the images";
	for (const Console& console : AllConsoles()) {
		SCOPED_TRACE(console.title);
		BWindow* window = Open(launcher, console);
		ASSERT_NE(window, nullptr);
		for (const Entry& entry : console.probe)
			TypeKeys(FieldOf(window, entry.field), entry.text);
		for (const Entry& entry : console.converted)
			EXPECT_EQ(TextOf(FieldOf(window, entry.field)), entry.text) << entry.field.name;
		Click(ControlLabelled(window, "Close"));
		ASSERT_EQ(WindowTitled(console.title), nullptr);
	}

	bool timedOut = false;
	QTimer::singleShot(0, [launcher] { Click(ControlSending(launcher, B_QUIT_REQUESTED)); });
	QTimer::singleShot(30000, [&timedOut] {
		timedOut = true;
		be_app->PostMessage(B_QUIT_REQUESTED);
	});
	be_app->Run();

	EXPECT_FALSE(timedOut) << "\"QUIT\" did not end the application's loop";
	EXPECT_EQ(be_app->CountWindows(), 0);
}

}  // namespace
