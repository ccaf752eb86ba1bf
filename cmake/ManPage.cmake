# SPDX-License-Identifier: MIT
# varkel_add_man_page(<name>.<section>.scd COMPONENT <component>)
#
# Builds a manual page from its scdoc source into <name>.<section>.gz in the current binary folder
# (compressed as Debian ships manual pages) and installs it in man<section> with the component;
# the target `programs` builds it.
find_program(SCDOC_EXECUTABLE scdoc REQUIRED)

function(varkel_add_man_page source)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX MATCH "[1-9]$" section ${page})
  if(NOT section OR NOT arg_COMPONENT)
    message(FATAL_ERROR "varkel_add_man_page(${source}): want <name>.<section>.scd COMPONENT <c>")
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" < \"$1\" | gzip -9n > \"$2\""
      ${SCDOC_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${output}
    DEPENDS ${source}
    COMMENT "Writing the manual page ${page}"
    VERBATIM)
  add_custom_target(man_${page} ALL DEPENDS ${output})
  add_dependencies(programs man_${page})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
    COMPONENT ${arg_COMPONENT})
endfunction()
