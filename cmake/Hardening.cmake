# SPDX-License-Identifier: MIT
# What Debian's dpkg-buildflags gives a package with every hardening feature, for every build of
# ours but the sanitized and fuzzing ones (their runtimes bring their own checks): a strong stack
# protector and stack clash protection, fortified libc calls, format-string warnings, a read-only
# GOT bound at load time, and position-independent programs. The fortify level is 3, which checks
# what level 2 checks and also sizes known only at run time: the library copies only into buffers
# sized at run time, so at level 2 none of its calls would be checked. glibc fortifies only
# optimised code, so the Debug build goes without. Sets VARKEL_HARDENED.
if(VARKEL_SANITIZE OR VARKEL_BUILD_FUZZ)
  set(VARKEL_HARDENED OFF)
  return()
endif()
set(VARKEL_HARDENED ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection
  -Wformat -Werror=format-security
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
add_link_options(-Wl,-z,relro -Wl,-z,now)

# With CMP0083, POSITION_INDEPENDENT_CODE (on for the whole project) links programs as PIE.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
