// SPDX-License-Identifier: MIT
// The older spelling #include <CString.h>. Installed consumers have this folder on their include
// path in place of include/zandor, which would also put the library's String.h on it.
#ifndef ZANDOR_COMPAT_CSTRING_H
#define ZANDOR_COMPAT_CSTRING_H

#include "../CString.h"

#endif  // ZANDOR_COMPAT_CSTRING_H
