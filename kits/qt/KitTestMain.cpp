// main() for GoogleTest suites of kit windows; see KitTesting.h.
#include <Application.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "KitTesting.h"
#include "TestDesktop.h"

int main(int argc, char** argv)
{
	// Offscreen unless the environment chose a platform, so that listing the tests needs no display.
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	testing::InitGoogleTest(&argc, argv);
	const std::optional<kit_testing::TestDesktop> desktop =
		kit_testing::TestDesktop::FromEnvironment();
	int result;
	{
		BApplication application("application/x-vnd.Varkel-KitTest");
		result = RUN_ALL_TESTS();
		if (!kit_testing::Settle())
			result = EXIT_FAILURE;
	}
	return result;
}
