// SPDX-License-Identifier: MIT
// Font measures.
#ifndef FONT_H
#define FONT_H

struct font_height {
	float ascent;
	float descent;
	float leading;
};

#endif  // FONT_H
