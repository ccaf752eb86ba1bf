// SPDX-License-Identifier: MIT
// main() for the tests that start programs of their own. They run in processes of their own:
// the way Qt starts a program shares the memory of the parent for a moment, which
// ThreadSanitizer cannot follow, so no kit window runs in them.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	QCoreApplication application(argc, argv);
	return RUN_ALL_TESTS();
}
