// SPDX-License-Identifier: MIT
#include "Floor.h"

// Goes through the character pointer, so the result is built from characters rather than from the
// parameter itself.
CString Floor(CString text)
{
	return CString(text.String());
}
