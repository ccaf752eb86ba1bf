# SPDX-License-Identifier: MIT
# Fails when a test labelled `threads` runs a program that the target threads_tests does not
# build: the ThreadSanitizer build builds only that target, so the test would not run there.
# PROGRAMS is the comma-separated list of the target's programs.
cmake_minimum_required(VERSION 3.25)
# A suite's tests are known, with their labels, only once its program is built.
function(list_tests json)
  execute_process(
    COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1 ${ARGN}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests (${result})")
  endif()
  set(${json} "${listing}" PARENT_SCOPE)
endfunction()

list_tests(all)
string(REGEX MATCHALL "\"[A-Za-z0-9_]+_NOT_BUILT\"" unbuilt "${all}")
if(unbuilt)
  message(FATAL_ERROR "Not built yet, so their labels are unknown: ${unbuilt}")
endif()
list_tests(listing -L threads)
string(REPLACE "," ";" programs "${PROGRAMS}")
string(JSON count LENGTH "${listing}" tests)
set(missing "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON test GET "${listing}" tests ${index} name)
    # The program a test runs is the first part of its command that the build makes: a script's
    # interpreter is not.
    string(JSON parts LENGTH "${listing}" tests ${index} command)
    math(EXPR last_part "${parts} - 1")
    string(JSON program GET "${listing}" tests ${index} command 0)
    foreach(part RANGE ${last_part})
      string(JSON candidate GET "${listing}" tests ${index} command ${part})
      cmake_path(IS_PREFIX BUILD_DIR "${candidate}" NORMALIZE built)
      if(built)
        set(program "${candidate}")
        break()
      endif()
    endforeach()
    get_filename_component(program ${program} NAME)
    if(NOT program IN_LIST programs)
      list(APPEND missing "${test} (${program})")
    endif()
  endforeach()
endif()
if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "These tests are labelled threads, but threads_tests does not build their "
    "programs, so the ThreadSanitizer build would skip them; add the programs with "
    "add_dependencies(threads_tests <program>):\n  ${missing}")
endif()
message(STATUS "${count} tests labelled threads, all built by threads_tests")
