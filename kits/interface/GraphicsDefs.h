// SPDX-License-Identifier: MIT
// Colours and pixel formats.
#ifndef GRAPHICS_DEFS_H
#define GRAPHICS_DEFS_H

#include <SupportDefs.h>

struct rgb_color {
	uint8 red;
	uint8 green;
	uint8 blue;
	uint8 alpha;

	bool operator==(const rgb_color& other) const = default;
};

// Four bytes a pixel, in memory order blue, green, red, then alpha (B_RGBA32) or unused (B_RGB32).
enum color_space {
	B_RGB32,
	B_RGBA32,
};

#endif  // GRAPHICS_DEFS_H
