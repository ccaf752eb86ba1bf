// SPDX-License-Identifier: MIT
// A window that records what it handles, in a test fixture that opens it, and the small helpers
// the kit's tests share.
#pragma once

#include <Autolock.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "KitTesting.h"

namespace kit_tests {

// Four-character message codes for the tests.
enum : uint32 {
	kChanged = 'chng',
	kOtherChanged = 'ochg',
	kClicked = 'clck',
	kProbe = 'prob',
	kAct = 'act!',
};

struct Handled {
	uint32 what;
	std::thread::id thread;
};

// Records every message it handles, with the thread it ran on, runs `onMessage` for it, and then
// leaves it to BWindow.
class RecordingWindow : public BWindow {
public:
	explicit RecordingWindow(BRect frame = BRect(100, 100, 399, 199), const char* title = "Kit");

	void MessageReceived(BMessage* message) override;

	// Read and written with the window locked.
	std::vector<Handled> handled;
	std::vector<BMessage> messages;  // a copy of each
	std::function<void(uint32 what)> onMessage;
};

// Opens a RecordingWindow with a background view, shown and settled; quits it at the end.
class WindowTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	// Adds the view to the background view, and lets the mirror catch up.
	template<class View>
	View* Add(View* view)
	{
		{
			BAutolock lock(window);
			background->AddChild(view);
		}
		EXPECT_TRUE(kit_testing::Settle());
		return view;
	}

	// The codes handled so far, and the thread the window's handlers run on.
	std::vector<uint32> Codes();
	// Copies of the messages of this code handled so far.
	std::vector<BMessage> Received(uint32 what);
	std::thread::id WindowThread();

	// The result of read(), run with the window locked.
	template<class Read>
	auto Locked(Read read)
	{
		BAutolock lock(window);
		return read();
	}

	RecordingWindow* window = nullptr;
	BView* background = nullptr;
};

}  // namespace kit_tests
