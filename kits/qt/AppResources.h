// SPDX-License-Identifier: MIT
// The application resources of an executable, embedded by the CMake function
// kit_add_app_resources(): launch flags, icons, the data folder and the desktop entry; the
// signature is the one BApplication gets. An executable without them (a test, say) runs with the defaults: any number
// of instances, Qt's default icon, no installed data.
#ifndef KIT_APP_RESOURCES_H
#define KIT_APP_RESOURCES_H

#include <SupportDefs.h>

#include <QIcon>

namespace kit {

struct AppResources {
	bool present = false;
	uint32 launchFlags = 0;
	QIcon icon;
	// The installed data folder relative to the executable's folder, or empty.
	std::string dataFolder;
	// The desktop entry's name without .desktop, or empty.
	std::string desktopEntry;

	bool SingleLaunch() const;
};

AppResources ReadAppResources();

}  // namespace kit

#endif  // KIT_APP_RESOURCES_H
