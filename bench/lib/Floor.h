// SPDX-License-Identifier: MIT
// The least that any call of the library's interface can cost: take a CString by value and return
// a new CString made from its characters. It lives in its own source and is never inlined, so each
// call of it is a real call with a CString in and one out, as a call into the library is.
#ifndef FLOOR_H
#define FLOOR_H

#include "CString.h"

[[gnu::noinline]] CString Floor(CString text);

#endif  // FLOOR_H
