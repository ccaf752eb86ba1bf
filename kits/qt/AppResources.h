// The application resources of an executable, embedded by the CMake function
// kit_add_app_resources(): signature, launch flags, icons and the data folder. An executable
// without them (a test, say) runs with the defaults: any number of instances, Qt's default icon,
// no installed data.
#ifndef KIT_APP_RESOURCES_H
#define KIT_APP_RESOURCES_H

#include <SupportDefs.h>

#include <QIcon>

#include <string>

namespace kit {

struct AppResources {
	bool present = false;
	std::string signature;
	uint32 launchFlags = 0;
	QIcon icon;
	// The installed data folder relative to the executable's folder, or empty.
	std::string dataFolder;

	bool SingleLaunch() const;
};

AppResources ReadAppResources();

}  // namespace kit

#endif  // KIT_APP_RESOURCES_H
