# SPDX-License-Identifier: MIT
# Installs the C library and its development files from BUILD_DIR into a fresh prefix under
# WORK_DIR, compiles CInterfaceTest.c with the C compiler alone, as strict C99, against the
# installed zandor-c.pc, and runs it. SANITIZE gives the build's sanitizers to the test too.
include(${CMAKE_CURRENT_LIST_DIR}/../../InstallZandor.cmake)
set(prefix ${WORK_DIR}/prefix)
install_zandor(${prefix} library c-library development)

find_program(PKG_CONFIG NAMES pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
foreach(query cflags libs variable=libdir variable=prefix)
  string(REPLACE "variable=" "" name ${query})
  execute_process(COMMAND ${PKG_CONFIG} --${query} zandor-c
    OUTPUT_VARIABLE pc_${name} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT pc_prefix STREQUAL prefix)
  message(FATAL_ERROR "zandor-c.pc names the prefix ${pc_prefix}, not ${prefix}")
endif()

separate_arguments(cflags UNIX_COMMAND "${pc_cflags}")
separate_arguments(libs UNIX_COMMAND "${pc_libs}")
set(flags "")
if(SANITIZE)
  set(flags -fsanitize=${SANITIZE})
endif()
set(program ${WORK_DIR}/c_interface_test)
run(${C_COMPILER} -std=c99 -Wall -Wextra -Werror ${flags} ${cflags}
  ${CMAKE_CURRENT_LIST_DIR}/CInterfaceTest.c -o ${program} ${libs} -Wl,-rpath,${pc_libdir})
run(${program})
