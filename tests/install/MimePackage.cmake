# SPDX-License-Identifier: MIT
# The shared-mime-info package as update-mime-database reads it: it builds a database of the
# package alone without a word, and every type the desktop entry names is either one of the
# package's or one the system's database knows.
#   cmake -DPACKAGE=... -DDESKTOP_ENTRY=... -DUPDATE_MIME_DATABASE=... -DSYSTEM_TYPES=... -DWORK_DIR=... -P MimePackage.cmake
# A data folder of its own, which the tool is told is searched, so it has no note to make on it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(database ${WORK_DIR}/mime)
file(MAKE_DIRECTORY ${database}/packages)
configure_file(${PACKAGE} ${database}/packages/package.xml COPYONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK_DIR} XDG_DATA_DIRS=${WORK_DIR}
    ${UPDATE_MIME_DATABASE} ${database}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "update-mime-database (${status}):\n${said}")
endif()
file(STRINGS ${database}/types package_types)
file(STRINGS ${SYSTEM_TYPES} system_types)
file(STRINGS ${DESKTOP_ENTRY} mime_line REGEX "^MimeType=")
if(NOT mime_line)
  message(FATAL_ERROR "the desktop entry names no MimeType")
endif()
# file(STRINGS) escapes the semicolons between the types; as a list they separate its items.
string(REGEX REPLACE "^MimeType=" "" named "${mime_line}")
string(REPLACE "\\;" ";" named "${named}")
string(REGEX REPLACE ";$" "" named "${named}")
foreach(type IN LISTS named)
  if(NOT type IN_LIST package_types AND NOT type IN_LIST system_types)
    message(FATAL_ERROR "${type}: neither the package nor the system's database has it")
  endif()
endforeach()
foreach(type IN LISTS package_types)
  if(type IN_LIST system_types)
    message(FATAL_ERROR "${type}: the system's database has it already")
  endif()
  if(NOT type IN_LIST named)
    message(FATAL_ERROR "${type}: the desktop entry does not name it")
  endif()
endforeach()
