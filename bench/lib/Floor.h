// The least that any call of the library's interface can cost: take a CString by value and return
// a new CString of the same length. It lives in its own source so that no call of it is inlined.
#ifndef FLOOR_H
#define FLOOR_H

#include "CString.h"

CString SameLengthText(CString text);

#endif  // FLOOR_H
