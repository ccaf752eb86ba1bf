# SPDX-License-Identifier: MIT
# Rewrites every C++ source and header of the tree (tracked, or new and not ignored) in the style
# of .clang-format. Run from the top of the tree: cmake -DCLANG_FORMAT=<program> -P cmake/Format.cmake
execute_process(
  COMMAND git ls-files --cached --others --exclude-standard -- *.cpp *.h
  OUTPUT_VARIABLE files
  RESULT_VARIABLE result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "format: the tree is not a git checkout, so its files cannot be listed")
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND ${CLANG_FORMAT} -i ${files} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "format: ${CLANG_FORMAT} failed (${result})")
endif()
