# SPDX-License-Identifier: MIT
# For the scripts that test what an install gives: run() runs a command and fails on a non-zero
# status; install_zandor(<prefix> <component>...) installs components of BUILD_DIR into a fresh
# prefix; python_site(<variable> <prefix>) gives the folder where PYTHON finds the module there, and
# python_environment(<prefix>) sets the environment to run PYTHON on it.
set(ZANDOR_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGV}")
  endif()
endfunction()

function(install_zandor prefix)
  file(REMOVE_RECURSE ${prefix})
  foreach(component ${ARGN})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component})
  endforeach()
endfunction()

function(python_site variable prefix)
  execute_process(COMMAND ${PYTHON} ${ZANDOR_SOURCE_DIR}/python/site_folder.py ${prefix}
    OUTPUT_VARIABLE site OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${prefix}/${site} PARENT_SCOPE)
endfunction()

# The environment in which PYTHON finds the module installed under prefix, and nothing else of
# ours, and writes no byte code. A library built with AddressSanitizer (SANITIZE) needs its runtime
# loaded first, from C_COMPILER; the interpreter's own memory, kept at its exit, is not checked.
function(python_environment prefix)
  python_site(site ${prefix})
  set(ENV{PYTHONPATH} ${site})
  set(ENV{PYTHONDONTWRITEBYTECODE} 1)
  if(SANITIZE MATCHES "address")
    execute_process(COMMAND ${C_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{LD_PRELOAD} ${runtime})
    set(ENV{ASAN_OPTIONS} detect_leaks=0)
  endif()
endfunction()
