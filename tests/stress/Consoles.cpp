#include "Consoles.h"

#include <Control.h>
#include <View.h>

#include <Application.h>

#include <gtest/gtest.h>

#include "AppTesting.h"
#include "GGWin.h"

namespace stress {

const std::vector<Console>& AllConsoles()
{
	static const std::vector<Console> consoles{
		{"Nes", "Nes", BPoint(50, 40),
			{{"gg1", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}}, 4,
			"APZLGITYEOXUKSVN0123456789BCDF", {nullptr, nullptr},
			{{{"gg1", 0}, "TILPGZ"}},
			{{{"gg1", 0}, "TILPGZ"}, {{"hc1", 0}, "1234"}, {{"hc2", 0}, ""}, {{"hc3", 0}, "56"}}},
		{"Snes", "Snes", BPoint(110, 40),
			{{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}, 4,
			"0123456789ABCDEF", {nullptr, nullptr},
			{{{"gg1", 0}, "C5AE"}, {{"gg2", 0}, "1D6D"}},
			{{{"gg1", 0}, "C5AE"}, {{"gg2", 0}, "1D6D"}, {{"hc1", 0}, "80C1F2"}, {{"hc2", 0}, "A7"}}},
		{"Genesis", "Genesis", BPoint(170, 40),
			{{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}, 4,
			"ABCDEFGHJKLMNPRSTVWXYZ0123456789", {nullptr, nullptr},
			{{{"gg1", 0}, "VEVT"}, {{"gg2", 0}, "CR4F"}},
			{{{"gg1", 0}, "VEVT"}, {{"gg2", 0}, "CR4F"}, {{"hc1", 0}, "012345"}, {{"hc2", 0}, "6789"}}},
		// The probe runs with the Game Boy chosen (the first choice): its sixth letter is raised.
		{"GBoy", "Game Boy/Game Gear", BPoint(219, 52),
			{{"gg1", 0}, {"gg2", 0}, {"gg3", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}, {"hc3", 1}}, 7,
			"0123456789ABCDEF", {"Game Boy", "Game Gear"},
			{{{"gg1", 0}, "01A"}, {{"gg2", 0}, "2B5"}},
			{{{"gg1", 0}, "01A"}, {{"gg2", 0}, "2BD"}, {{"gg3", 0}, ""}, {{"hc1", 0}, "2A2B"},
				{{"hc2", 0}, ""}, {{"hc3", 0}, "01"}}},
	};
	return consoles;
}

BControl* LauncherButtonAt(BWindow* launcher, BPoint where)
{
	launcher->Lock();
	BControl* found = nullptr;
	BView* background = launcher->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren() && found == nullptr; i++) {
		auto* control = dynamic_cast<BControl*>(background->ChildAt(i));
		if (control != nullptr && control->Frame().Contains(where))
			found = control;
	}
	launcher->Unlock();
	return found;
}

BTextControl* FieldOf(BWindow* window, Field field)
{
	return app_testing::FieldNamed(window, field.name, field.index);
}

std::vector<std::string> FieldTexts(BWindow* window, const Console& console)
{
	std::vector<std::string> texts;
	for (const Field& field : console.fields)
		texts.push_back(app_testing::TextOf(FieldOf(window, field)));
	return texts;
}

void PostEveryModification(BWindow* window, const Console& console)
{
	for (int i = 1; i <= console.modificationCodes; i++)
		window->PostMessage(static_cast<uint32>('ide0' + i));
}

BWindow* ShowLauncher()
{
	auto* launcher = new GGWin(BRect(200, 200, 530, 280));
	launcher->Show();
	EXPECT_TRUE(kit_testing::Settle()) << "the launcher did not come to rest";
	return launcher;
}

BWindow* Open(BWindow* launcher, const Console& console)
{
	BControl* button = LauncherButtonAt(launcher, console.launcherButton);
	if (button == nullptr)
		return nullptr;
	app_testing::Click(button);
	return app_testing::WindowTitled(console.title);
}

void QuitEveryWindow()
{
	while (be_app->CountWindows() > 0) {
		BWindow* window = be_app->WindowAt(be_app->CountWindows() - 1);
		window->Lock();
		window->Quit();
		ASSERT_TRUE(kit_testing::Settle()) << "a window did not quit";
	}
}

}  // namespace stress
