// SPDX-License-Identifier: MIT
#include "InterfaceDefs.h"

#include "SystemColors.h"

// Answers a request for a system colour from SystemColor().
rgb_color ui_color(color_which which)
{
	return kit::SystemColor(which);
}
