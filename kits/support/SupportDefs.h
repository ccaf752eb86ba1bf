// SPDX-License-Identifier: MIT
// The Support Kit's basic types: fixed-width integers and the status codes of the kits.
#ifndef SUPPORT_DEFS_H
#define SUPPORT_DEFS_H

#include <cstdint>
#include <sys/types.h>  // ssize_t

typedef std::int8_t int8;
typedef std::uint8_t uint8;
typedef std::int16_t int16;
typedef std::uint16_t uint16;
typedef std::int32_t int32;
typedef std::uint32_t uint32;
typedef std::int64_t int64;
typedef std::uint64_t uint64;
typedef unsigned char uchar;

typedef int32 status_t;
typedef int32 thread_id;

inline constexpr status_t B_OK = 0;
inline constexpr status_t B_ERROR = -1;

#endif  // SUPPORT_DEFS_H
