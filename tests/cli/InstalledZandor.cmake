# SPDX-License-Identifier: MIT
# Installs the zandor and library components from BUILD_DIR into PREFIX, moves the tree
# elsewhere and runs the installed zandor there as a user would, without a library path: it finds
# libzandor through its RUNPATH. Its manual page and bash completion must be in their places.
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-moved)

function(run expected_output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
  if(NOT expected_output STREQUAL "" AND NOT output STREQUAL expected_output)
    message(FATAL_ERROR "${ARGN} wrote '${output}', not '${expected_output}'")
  endif()
endfunction()

foreach(component library zandor)
  run("" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component ${component})
endforeach()
file(RENAME ${PREFIX} ${PREFIX}-moved)
set(root ${PREFIX}-moved)

run("SXIOPO\t91D9:AD\n"
  ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
  ${root}/bin/zandor convert nes SXIOPO)
# A second console through standard input, as a pipe would give it.
file(WRITE ${root}/codes.txt "c5ae-1d6d\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
  ${root}/bin/zandor convert snes INPUT_FILE ${root}/codes.txt
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output STREQUAL "C5AE-1D6D\t80C1F2:A7\n")
  message(FATAL_ERROR "zandor convert snes from standard input gave ${result}: '${output}'")
endif()

set(man_page ${root}/share/man/man1/zandor.1.gz)
if(NOT EXISTS ${man_page})
  message(FATAL_ERROR "no manual page in share/man/man1")
endif()
execute_process(COMMAND gzip -dc ${man_page} OUTPUT_VARIABLE roff)
if(NOT roff MATCHES "\\.TH \"?zandor\"? \"?1\"?")
  message(FATAL_ERROR "zandor.1 is not a roff manual page")
endif()
set(completion ${root}/share/bash-completion/completions/zandor)
if(NOT EXISTS ${completion})
  message(FATAL_ERROR "no bash completion in share/bash-completion/completions")
endif()
run("" bash -n ${completion})
