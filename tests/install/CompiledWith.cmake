# SPDX-License-Identifier: MIT
# Fails unless every compile unit of ours in BINARY (those built with -std=c++20) records each of
# FLAGS among its compiler options, as gcc keeps them in the debugging information.
execute_process(COMMAND readelf --debug-dump=info ${BINARY}
  OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
string(REGEX MATCHALL "DW_AT_producer[^\n]*-std=c\\+\\+20[^\n]*" units "${dump}")
if(NOT units)
  message(FATAL_ERROR "${BINARY} holds no compile unit of ours with its options")
endif()
foreach(unit IN LISTS units)
  foreach(flag IN LISTS FLAGS)
    string(FIND "${unit}" " ${flag}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${BINARY}: a unit was compiled without ${flag}: ${unit}")
    endif()
  endforeach()
endforeach()
