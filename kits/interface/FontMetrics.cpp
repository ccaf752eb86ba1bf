// SPDX-License-Identifier: MIT
#include "FontMetrics.h"

namespace kit {

float FontMetrics::StringWidth(const char* text) const
{
	float width = 0;
	for (const char* c = text; *c != '\0'; c++) {
		const auto byte = static_cast<unsigned char>(*c);
		if (byte < asciiAdvances.size())
			width += asciiAdvances[byte];
		else if ((byte & 0xC0) != 0x80)  // count each UTF-8 sequence once
			width += otherAdvance;
	}
	return width;
}

}  // namespace kit
