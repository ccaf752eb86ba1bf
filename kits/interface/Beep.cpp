// SPDX-License-Identifier: MIT
#include "Beep.h"

#include "InterfacePlatform.h"

// Passes the request to the platform layer and then returns B_OK.
status_t beep()
{
	kit::platform::Beep();
	return B_OK;
}
