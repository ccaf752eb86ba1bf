# SPDX-License-Identifier: MIT
# The packages' maintainer from the environment, as dch reads it, or the placeholder.
#   cmake -P DebianMaintainer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianMaintainer.cmake)

set(placeholder "Unnamed packager <packager@example.invalid>")
# Each case: DEBFULLNAME, DEBEMAIL, NAME, EMAIL (- for unset) and the maintainer expected.
set(cases
  "Ann Example|ann@example.org|-|-|Ann Example <ann@example.org>"
  "-|Bo Example <bo@example.org>|-|-|Bo Example <bo@example.org>"
  "Cy Example|Someone <cy@example.org>|-|-|Cy Example <cy@example.org>"
  "-|-|Di Example|di@example.org|Di Example <di@example.org>"
  "Ed Example|-|-|-|${placeholder}"
  "-|ed@example.org|-|-|${placeholder}"
  "-|-|-|-|${placeholder}")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_BACK fields expected)
  foreach(variable DEBFULLNAME DEBEMAIL NAME EMAIL)
    list(POP_FRONT fields value)
    if(value STREQUAL "-")
      unset(ENV{${variable}})
    else()
      set(ENV{${variable}} "${value}")
    endif()
  endforeach()
  varkel_debian_maintainer(maintainer)
  if(NOT maintainer STREQUAL expected)
    message(SEND_ERROR "${case}: got '${maintainer}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message("passed")
endif()
