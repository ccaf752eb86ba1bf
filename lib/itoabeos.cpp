// SPDX-License-Identifier: MIT
#include "itoabeos.h"

#include <algorithm>

extern "C" char* _itoa(int value, char* buffer, int radix)
{
	// A negative radix is a huge one here, and radix 1 has no digits: both give the empty text.
	const unsigned base = radix == 0 ? 10u : static_cast<unsigned>(radix);
	if (base < 2 || base > 35) {
		buffer[0] = '\0';
		return buffer;
	}
	// Working on the unsigned magnitude keeps the most negative int exact.
	unsigned magnitude =
		value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
	char* end = buffer;
	do {
		*end++ = kRadixDigits[magnitude % base];
		magnitude /= base;
	} while (magnitude != 0);
	if (value < 0)
		*end++ = '-';
	*end = '\0';
	std::reverse(buffer, end);
	return buffer;
}
