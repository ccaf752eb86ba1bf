// SPDX-License-Identifier: MIT
// A desktop for a test process to start on: a colour scheme and a general font, stated the way a
// user states them, through qt6ct, Qt's configuration tool for desktops without their own.
#ifndef KIT_TEST_DESKTOP_H
#define KIT_TEST_DESKTOP_H

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace kit_testing {

class TestDesktop {
public:
	// From VARKEL_TEST_DESKTOP="SCHEME PIXELS" (SCHEME one of qt6ct's colour schemes, such as
	// darker or airy; PIXELS the general font's size), or none when it is not set. Call before
	// the application is made; the desktop lasts as long as the object.
	static std::optional<TestDesktop> FromEnvironment();

private:
	std::shared_ptr<QTemporaryDir> fConfig;
};

}  // namespace kit_testing

#endif  // KIT_TEST_DESKTOP_H
