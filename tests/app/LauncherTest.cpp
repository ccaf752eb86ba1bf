// SPDX-License-Identifier: MIT
// The launcher: its buttons open one converter window at a time, the closing window gives the
// launcher back, and "QUIT" or the close box end the application's loop.
#include <AppDefs.h>
#include <Application.h>
#include <Window.h>

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "GGWin.h"

using namespace app_testing;

namespace {

// The launcher's views, read under its lock: every view below the background view.
std::vector<BView*> LauncherViews(BWindow* launcher)
{
	launcher->Lock();
	std::vector<BView*> views;
	BView* background = launcher->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren(); i++)
		views.push_back(background->ChildAt(i));
	launcher->Unlock();
	return views;
}

// The button whose frame holds `where` (background coordinates), as a user finds it.
BControl* ButtonAt(BWindow* launcher, BPoint where)
{
	for (BView* view : LauncherViews(launcher)) {
		auto* control = dynamic_cast<BControl*>(view);
		launcher->Lock();
		bool hit = control != nullptr && control->Frame().Contains(where);
		launcher->Unlock();
		if (hit)
			return control;
	}
	return nullptr;
}

BControl* NesButton(BWindow* launcher)
{
	return ButtonAt(launcher, BPoint(50, 40));
}
BControl* QuitButton(BWindow* launcher)
{
	return ButtonAt(launcher, BPoint(310, 40));
}

class LauncherTest : public LauncherWindowTest {
protected:
	BWindow* OpenNes() { return OpenWith(NesButton(launcher), "Nes"); }
};

TEST_F(LauncherTest, NesButtonOpensNesWindowAndHidesLauncher)
{
	BWindow* nes = OpenNes();

	ASSERT_NE(nes, nullptr);
	nes->Lock();
	BRect frame = nes->Frame();
	nes->Unlock();
	EXPECT_EQ(frame.left, 200);
	EXPECT_EQ(frame.top, 200);
	EXPECT_FALSE(Hidden(nes));
	EXPECT_TRUE(Hidden(launcher));
}

TEST_F(LauncherTest, ConsoleMessageWhileItsWindowIsOpenChangesNothing)
{
	BWindow* nes = OpenNes();
	ASSERT_NE(nes, nullptr);

	launcher->PostMessage('shne');
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(be_app->CountWindows(), 2);
	EXPECT_EQ(WindowTitled("Nes"), nes);
	EXPECT_TRUE(Hidden(launcher));
}

class LauncherCloseTest : public LauncherTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(LauncherCloseTest, ClosingNesShowsLauncherAndNextNesStartsEmpty)
{
	BWindow* nes = OpenNes();
	ASSERT_NE(nes, nullptr);
	TypeKeys(FieldNamed(nes, "gg1"), "TILPGZ");

	GetParam().close(nes);
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(WindowTitled("Nes"), nullptr);
	EXPECT_FALSE(Hidden(launcher));

	BWindow* next = OpenNes();
	ASSERT_NE(next, nullptr);
	for (const char* name : {"gg1", "hc1", "hc2", "hc3"})
		EXPECT_EQ(TextOf(FieldNamed(next, name)), "") << name;
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherCloseTest, ::testing::ValuesIn(kCloseWays), CaseName());

struct QuitWay {
	const char* name;
	void (*quit)(GGWin* launcher);
};

void PrintTo(const QuitWay& way, std::ostream* out)
{
	*out << way.name;
}

class LauncherQuitTest : public LauncherTest, public ::testing::WithParamInterface<QuitWay> {};

// Runs the application's loop itself: the quit is clicked from inside it.
TEST_P(LauncherQuitTest, EndsRun)
{
	QTimer::singleShot(0, [this] { GetParam().quit(launcher); });
	RunApplicationToItsEnd();
	EXPECT_EQ(be_app->CountWindows(), 0);
}

const QuitWay kQuitWays[] = {
	{"QuitButton", [](GGWin* launcher) { Click(QuitButton(launcher)); }},
	{"CloseBox", [](GGWin* launcher) { ClickCloseBox(launcher); }},
	{"CtrlQ", [](GGWin* launcher) { PressKey(launcher, Qt::Key_Q, Qt::ControlModifier); }},
	{"CtrlQTypingInNesWindow",
		[](GGWin* launcher) {
			Click(NesButton(launcher));
			BWindow* nes = WindowTitled("Nes");
			TypeKeys(FieldNamed(nes, "gg1"), "SXI");
			PressKey(nes, Qt::Key_Q, Qt::ControlModifier);
		}},
	// The application's own quit request stands for a signal or the desktop session ending.
	{"ApplicationQuitWithNesOpen",
		[](GGWin* launcher) {
			Click(NesButton(launcher));
			be_app->PostMessage(B_QUIT_REQUESTED);
		}},
};

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherQuitTest, ::testing::ValuesIn(kQuitWays), CaseName());

// Runs in a working directory of its own, with only the images a test writes there.
class LauncherImagesTest : public ::testing::Test {
protected:
	void TearDown() override { QuitAllWindows(); }

	// A 24-bit BMP of width by height pixels.
	static void WriteBmp(const std::filesystem::path& path, int32 width, int32 height)
	{
		WriteFile(path, BmpFile(width, height, BmpPixelBytes(width, height)));
	}

	WorkingFolder folder{"launcher-images"};
};

TEST_F(LauncherImagesTest, WithoutResFolderOpensWithItsButtonsAndNoImages)
{
	GGWin* launcher = ShowLauncher();

	EXPECT_EQ(LauncherLayout(launcher), "BBBBB");
	EXPECT_FALSE(Hidden(launcher));
}

TEST_F(LauncherImagesTest, ReadableImagesStandAtTheirPlacesAtTheirOwnSize)
{
	std::filesystem::create_directory("res");
	WriteBmp("res/nes.bmp", 25, 30);
	WriteBmp("res/quit.bmp", 12, 40);
	std::ofstream("res/snes.bmp") << "not an image";

	GGWin* launcher = ShowLauncher();

	EXPECT_EQ(LauncherLayout(launcher), "I(9,9,33,38)BBBBI(269,9,280,48)B");
}

}  // namespace
