// SPDX-License-Identifier: MIT
// How the kits' own code, here, in the Interface Kit and on the Qt side, reaches the cores behind
// the Application Kit's public classes.
#ifndef KIT_APP_ACCESS_H
#define KIT_APP_ACCESS_H

#include <Application.h>
#include <Looper.h>

#include "AppCore.h"
#include "LooperCore.h"

namespace kit {

struct AppAccess {
	static const std::shared_ptr<AppCore>& Core(const BApplication& app) { return app.fCore; }
	static const std::shared_ptr<LooperCore>& LooperCoreOf(const BLooper& looper)
	{
		return looper.fLooperCore;
	}
};

}  // namespace kit

#endif  // KIT_APP_ACCESS_H
