// SPDX-License-Identifier: MIT
#include "KitFixture.h"

#include <InterfaceDefs.h>

namespace kit_tests {

// The window notes each message on the thread that handles it, and the fixture reads those notes
// back under the window's lock. A test posts, waits for Settle(), then asks.
RecordingWindow::RecordingWindow(BRect frame, const char* title) :
	BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE)
{
}

void RecordingWindow::MessageReceived(BMessage* message)
{
	handled.push_back({message->what, std::this_thread::get_id()});
	messages.push_back(*message);
	// The hook runs after the message is recorded.
	if (onMessage)
		onMessage(message->what);
	BWindow::MessageReceived(message);
}

void WindowTest::SetUp()
{
	window = new RecordingWindow;
	background = new BView(window->Bounds(), "background", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	background->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
	window->AddChild(background);
	window->Show();
	ASSERT_TRUE(kit_testing::Settle());
}

void WindowTest::TearDown()
{
	// Quit() must be called with the window locked and destroys it, so no unlock follows.
	window->Lock();
	window->Quit();
	EXPECT_TRUE(kit_testing::Settle());
}

std::vector<uint32> WindowTest::Codes()
{
	return Locked([&] {
		std::vector<uint32> codes;
		for (const Handled& entry : window->handled)
			codes.push_back(entry.what);
		return codes;
	});
}

std::vector<BMessage> WindowTest::Received(uint32 what)
{
	return Locked([&] {
		std::vector<BMessage> found;
		for (const BMessage& message : window->messages) {
			if (message.what == what)
				found.push_back(message);
		}
		return found;
	});
}

std::thread::id WindowTest::WindowThread()
{
	// Once settled, the probe is the newest entry, so back() holds its thread. It also stays in
	// what Codes() returns.
	window->PostMessage(kProbe);
	EXPECT_TRUE(kit_testing::Settle());
	return Locked([&] { return window->handled.back().thread; });
}

}  // namespace kit_tests
