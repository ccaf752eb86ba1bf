// SPDX-License-Identifier: MIT
// The older spelling #include <ConverterCore.h>. Installed consumers have this folder on their include
// path in place of include/zandor, which would also put the library's String.h on it.
#ifndef ZANDOR_COMPAT_CONVERTER_CORE_H
#define ZANDOR_COMPAT_CONVERTER_CORE_H

#include "../ConverterCore.h"

#endif  // ZANDOR_COMPAT_CONVERTER_CORE_H
