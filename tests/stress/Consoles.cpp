// SPDX-License-Identifier: MIT
#include "Consoles.h"

#include <Control.h>

#include "AppTesting.h"

namespace stress {

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows, as the burst test's editor does. Nes must stay first, because the
// damaged-image test takes front() and types an NES code into it.
const std::vector<Console>& AllConsoles()
{
	// In each row, probe and converted must agree: TILPGZ converts to 123456, shown as 1234 in hc1
	// and 56 in hc3, while hc2 stays empty because only eight-letter codes fill it.
	static const std::vector<Console> consoles{
		{"Nes", "Nes", 'shne', {{"gg1", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}}, 4,
			"APZLGITYEOXUKSVN0123456789BCDF", {nullptr, nullptr}, {{{"gg1", 0}, "TILPGZ"}},
			{{{"gg1", 0}, "TILPGZ"}, {{"hc1", 0}, "1234"}, {{"hc2", 0}, ""}, {{"hc3", 0}, "56"}}},
		{"Snes", "Snes", 'shsn', {{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}, 4,
			"0123456789ABCDEF", {nullptr, nullptr}, {{{"gg1", 0}, "C5AE"}, {{"gg2", 0}, "1D6D"}},
			{{{"gg1", 0}, "C5AE"}, {{"gg2", 0}, "1D6D"}, {{"hc1", 0}, "80C1F2"},
				{{"hc2", 0}, "A7"}}},
		{"Genesis", "Genesis", 'shge', {{"gg1", 0}, {"gg2", 0}, {"hc1", 0}, {"hc2", 0}}, 4,
			"ABCDEFGHJKLMNPRSTVWXYZ0123456789", {nullptr, nullptr},
			{{{"gg1", 0}, "VEVT"}, {{"gg2", 0}, "CR4F"}},
			{{{"gg1", 0}, "VEVT"}, {{"gg2", 0}, "CR4F"}, {{"hc1", 0}, "012345"},
				{{"hc2", 0}, "6789"}}},
		// The probe runs with the Game Boy chosen (the first choice): its sixth letter is raised.
		{"GBoy", "Game Boy/Game Gear", 'shgb',
			{{"gg1", 0}, {"gg2", 0}, {"gg3", 0}, {"hc1", 0}, {"hc2", 0}, {"hc3", 0}, {"hc3", 1}}, 7,
			"0123456789ABCDEF", {"Game Boy", "Game Gear"},
			{{{"gg1", 0}, "01A"}, {{"gg2", 0}, "2B5"}},
			{{{"gg1", 0}, "01A"}, {{"gg2", 0}, "2BD"}, {{"gg3", 0}, ""}, {{"hc1", 0}, "2A2B"},
				{{"hc2", 0}, ""}, {{"hc3", 0}, "01"}}},
	};
	return consoles;
}

BTextControl* FieldOf(BWindow* window, Field field)
{
	return app_testing::FieldNamed(window, field.name, field.index);
}

std::vector<std::string> FieldTexts(BWindow* window, const Console& console)
{
	std::vector<std::string> texts;
	// Texts follow the order of console.fields, so two results for one console compare position by
	// position.
	for (const Field& field : console.fields)
		texts.push_back(app_testing::TextOf(FieldOf(window, field)));
	return texts;
}

void PostEveryModification(BWindow* window, const Console& console)
{
	// Adding i changes the constant's last character, so 'ide0' + 7 is 'ide7'; this holds up to 9.
	// Posting only queues the messages, so callers settle before reading fields.
	for (int i = 1; i <= console.modificationCodes; i++)
		window->PostMessage(static_cast<uint32>('ide0' + i));
}

BWindow* Open(BWindow* launcher, const Console& console)
{
	BControl* button = app_testing::ControlSending(launcher, console.openCode);
	if (button == nullptr)
		return nullptr;
	app_testing::Click(button);
	return app_testing::WindowTitled(console.title);
}

}  // namespace stress
