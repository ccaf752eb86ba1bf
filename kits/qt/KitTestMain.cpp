// SPDX-License-Identifier: MIT
// main() for GoogleTest suites of kit windows; see KitTesting.h.
#include <Application.h>
#include <Message.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "KitTesting.h"
#include "TestDesktop.h"

namespace {

// Keeps the files it is handed, for the tests to read.
class TestApplication : public BApplication {
public:
	TestApplication() : BApplication("application/x-vnd.Varkel-KitTest") {}

	// On the main thread, which the tests run on too.
	void RefsReceived(BMessage* message) override { refs.push_back(*message); }

	std::vector<BMessage> refs;
};

}  // namespace

namespace kit_testing {

std::vector<BMessage> TakeRefsReceived()
{
	return std::exchange(static_cast<TestApplication&>(*be_app).refs, {});
}

}  // namespace kit_testing

int main(int argc, char** argv)
{
	// Offscreen unless the environment chose a platform, so that listing the tests needs no display.
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	testing::InitGoogleTest(&argc, argv);
	// The desktop a test run asks for, in place until the application is gone.
	const std::optional<kit_testing::TestDesktop> desktop =
		kit_testing::TestDesktop::FromEnvironment();
	int result;
	{
		TestApplication application;
		result = RUN_ALL_TESTS();
		if (!kit_testing::Settle())
			result = EXIT_FAILURE;
	}
	return result;
}
