// SPDX-License-Identifier: MIT
// Copying the few characters of a code, a patch or a line without a call into the C library,
// whose memcpy costs more than the copy for texts this short.
#ifndef FORMS_SHORT_COPY_H
#define FORMS_SHORT_COPY_H

#include <cstddef>
#include <cstring>

// Up to 16 characters byte by byte: they were mostly stored one at a time just before, and a
// wider load of bytes that were just stored one at a time stalls until the stores are done.
inline void CopyShort(const char* from, size_t count, char* to)
{
	if (count > 16) {
		std::memcpy(to, from, count);
		return;
	}
	for (size_t i = 0; i < count; i++)
		to[i] = from[i];
}

#endif  // FORMS_SHORT_COPY_H
