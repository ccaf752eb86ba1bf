# SPDX-License-Identifier: MIT
# Debian packages (`make package`, CPack), one per install component, split as Debian splits a
# library and its programs. The table at the end describes every package; a new package is one
# more entry there. Versions and changelogs come from NEWS.md, load-time dependencies from
# dpkg-shlibdeps, the maintainer from the environment as dch takes it, addresses from the cache.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varkel)
set(CPACK_PACKAGE_VENDOR "Varkel developers")
# Each package's description starts with its own summary line (below), not the project's.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzandor.so.1 is packaged here, not installed on the system: dpkg-shlibdeps reads it from the
# build tree, and the component dependencies below name its package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(VARKEL_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARKEL_HOMEPAGE_URL})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/DebianMaintainer.cmake)
varkel_debian_maintainer(CPACK_PACKAGE_CONTACT)

# The machine-readable copyright file of a package: ours under the MIT licence, then the notice
# of each thing compiled into the package from elsewhere (cmake/debian/bundled/<name>).
function(varkel_debian_copyright output)
  set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  string(APPEND text "Upstream-Name: Varkel\n")
  if(VARKEL_BUGS_URL)
    string(APPEND text "Upstream-Contact: ${VARKEL_BUGS_URL}\n")
  endif()
  if(VARKEL_HOMEPAGE_URL)
    string(APPEND text "Source: ${VARKEL_HOMEPAGE_URL}\n")
  endif()
  string(APPEND text "\nFiles: *\nCopyright: 2026 Varkel developers\nLicense: MIT\n")
  foreach(bundle IN LISTS ARGN)
    file(READ ${PROJECT_SOURCE_DIR}/cmake/debian/bundled/${bundle} notice)
    string(APPEND text "\n${notice}")
  endforeach()
  # The licence's text without its title and copyright line, as DEP-5 wants it: each line
  # indented by one space, a blank line as " .".
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX REPLACE "^MIT License\n\nCopyright [^\n]*\n\n" "" licence "${licence}")
  string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
  string(REGEX REPLACE "\n$" "" licence "${licence}")
  string(REPLACE "\n" "\n " licence "${licence}")
  string(APPEND text "\nLicense: MIT\n ${licence}\n")
  file(WRITE ${output} "${text}")
endfunction()

# The Debian changelog of a package, one entry per release of NEWS.md.
function(varkel_debian_changelog package output)
  set(text "")
  foreach(version IN LISTS VARKEL_NEWS_VERSIONS)
    string(APPEND text "${package} (${version}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS VARKEL_NEWS_${version}_ITEMS)
      string(REPLACE "\n" "\n    " item "${item}")
      string(APPEND text "  * ${item}\n")
    endforeach()
    varkel_rfc2822_date(${VARKEL_NEWS_${version}_DATE} date)
    string(APPEND text "\n -- ${CPACK_PACKAGE_CONTACT}  ${date}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${output} "${text}")
endfunction()

# varkel_debian_package(<component> <package> SECTION <section> [MULTI_ARCH same|foreign]
#                       [ARCHITECTURE all] [SHARED_LIBRARY <target>] [DEPENDS <component>...]
#                       [REQUIRES <Debian package>...] [BUNDLES <notice>...]
#                       SUMMARY <line> DESCRIPTION <text>)
# Packages an install component, if the build has one, with its copyright, changelog and the
# README in its doc folder, and adds the package to VARKEL_PACKAGES. DEPENDS names the components
# it needs, REQUIRES other Debian packages beyond those dpkg-shlibdeps finds, BUNDLES the notices
# of what is compiled into it from elsewhere (cmake/debian/bundled/<notice>). A package with a
# SHARED_LIBRARY tells the packages that link it what to depend on (its shlibs file) and has dpkg
# run ldconfig through a trigger. CPack would call ldconfig from maintainer scripts wherever it
# scans a package for libraries, so such a package is not scanned: its own dependencies are found
# by dpkg-shlibdeps when the packages are made (cmake/CPackProject.cmake.in).
function(varkel_debian_package component package)
  cmake_parse_arguments(PARSE_ARGV 2 arg ""
    "SECTION;MULTI_ARCH;ARCHITECTURE;SHARED_LIBRARY;SUMMARY;DESCRIPTION"
    "DEPENDS;REQUIRES;BUNDLES")
  get_cmake_property(installed_components COMPONENTS)
  if(NOT component IN_LIST installed_components)
    return()
  endif()
  set(CPACK_COMPONENTS_ALL ${CPACK_COMPONENTS_ALL} ${component} PARENT_SCOPE)
  set(VARKEL_PACKAGES ${VARKEL_PACKAGES} ${package} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY VARKEL_PACKAGE_COMPONENTS ${component})
  set_property(GLOBAL PROPERTY VARKEL_PACKAGE_DEPENDS_${component} ${arg_DEPENDS})
  string(TOUPPER ${component} COMPONENT)
  set(prefix CPACK_DEBIAN_${COMPONENT})
  set(${prefix}_PACKAGE_NAME ${package} PARENT_SCOPE)
  # CPack 3.25 has no setting for Multi-Arch; the field follows the section on its own line.
  set(section ${arg_SECTION})
  if(arg_MULTI_ARCH)
    string(APPEND section "\nMulti-Arch: ${arg_MULTI_ARCH}")
  endif()
  set(${prefix}_PACKAGE_SECTION "${section}" PARENT_SCOPE)
  set(${prefix}_DESCRIPTION "${arg_SUMMARY}\n${arg_DESCRIPTION}" PARENT_SCOPE)
  if(arg_ARCHITECTURE)
    set(${prefix}_PACKAGE_ARCHITECTURE ${arg_ARCHITECTURE} PARENT_SCOPE)
  endif()
  if(arg_REQUIRES)
    list(JOIN arg_REQUIRES ", " requires)
    set(${prefix}_PACKAGE_DEPENDS "${requires}" PARENT_SCOPE)
  endif()

  set(doc_dir ${PROJECT_BINARY_DIR}/debian/${package})
  if(arg_SHARED_LIBRARY)
    get_target_property(name ${arg_SHARED_LIBRARY} OUTPUT_NAME)
    if(NOT name)
      set(name ${arg_SHARED_LIBRARY})
    endif()
    get_target_property(soversion ${arg_SHARED_LIBRARY} SOVERSION)
    file(WRITE ${doc_dir}/shlibs "lib${name} ${soversion} ${package} (>= ${PROJECT_VERSION})\n")
    set(${prefix}_PACKAGE_SHLIBDEPS OFF PARENT_SCOPE)
    set(${prefix}_PACKAGE_CONTROL_EXTRA
      ${PROJECT_SOURCE_DIR}/cmake/debian/triggers ${doc_dir}/shlibs PARENT_SCOPE)
    set_property(GLOBAL APPEND PROPERTY VARKEL_SHARED_LIBRARIES
      "${COMPONENT}=$<TARGET_FILE:${arg_SHARED_LIBRARY}>")
  endif()
  varkel_debian_copyright(${doc_dir}/copyright ${arg_BUNDLES})
  varkel_debian_changelog(${package} ${doc_dir}/changelog)
  add_custom_command(OUTPUT ${doc_dir}/changelog.gz
    COMMAND gzip -9nkf ${doc_dir}/changelog
    DEPENDS ${doc_dir}/changelog
    VERBATIM)
  add_custom_target(changelog_${package} ALL DEPENDS ${doc_dir}/changelog.gz)
  install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()

set(CPACK_COMPONENTS_ALL "")
set(VARKEL_PACKAGES "")
set_property(GLOBAL PROPERTY VARKEL_PACKAGE_COMPONENTS "")
set_property(GLOBAL PROPERTY VARKEL_SHARED_LIBRARIES "")
varkel_debian_package(library libzandor1 SECTION libs MULTI_ARCH same SHARED_LIBRARY zandor
  SUMMARY "Game Genie code conversions (shared library)"
  DESCRIPTION "The zandor library converts Game Genie cheat codes to hexadecimal patches\n\
and back for the NES, SNES, Genesis, Game Boy and Game Gear.")
varkel_debian_package(c-library libzandor-c1 SECTION libs MULTI_ARCH same
  SHARED_LIBRARY zandor_c DEPENDS library BUNDLES nlohmann-json
  SUMMARY "Game Genie code conversions (C interface)"
  DESCRIPTION "The zandor C library reads and prints Game Genie cheat codes and patches\n\
as code lists print them, for the NES, SNES, Genesis, Game Boy and Game Gear.")
varkel_debian_package(development libzandor-dev SECTION libdevel MULTI_ARCH same
  DEPENDS library c-library
  SUMMARY "Game Genie code conversions (development files)"
  DESCRIPTION "Headers, pkg-config files, CMake package and the string classes' archive\n\
for building programs against the zandor libraries.")
# Python code, the same on every architecture; it loads the C library by its soname.
varkel_debian_package(python python3-zandor SECTION python ARCHITECTURE all
  DEPENDS c-library REQUIRES python3
  SUMMARY "Game Genie code conversions (Python 3 module)"
  DESCRIPTION "The zandor module reads and prints Game Genie cheat codes and patches\n\
as code lists print them, for the NES, SNES, Genesis, Game Boy and Game Gear,\n\
through the zandor C library.")
# The cheat window reads Mesen's JSON files with nlohmann's headers.
varkel_debian_package(varkel varkel SECTION utils MULTI_ARCH foreign
  DEPENDS library BUNDLES CLI11 nlohmann-json
  SUMMARY "Game Genie code converter for the desktop"
  DESCRIPTION "Varkel converts Game Genie cheat codes to hexadecimal patches and back\n\
as you type, for the NES, SNES, Genesis, Game Boy and Game Gear, and opens,\n\
checks, edits and saves whole cheat files of the emulators.")
varkel_debian_package(zandor zandor SECTION utils MULTI_ARCH foreign
  DEPENDS library BUNDLES CLI11 nlohmann-json
  SUMMARY "Game Genie code converter for the command line"
  DESCRIPTION "The zandor command converts Game Genie cheat codes to hexadecimal patches\n\
and back for the NES, SNES, Genesis, Game Boy and Game Gear.")

get_property(VARKEL_SHARED_LIBRARIES GLOBAL PROPERTY VARKEL_SHARED_LIBRARIES)
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProject.cmake.in
  ${PROJECT_BINARY_DIR}/CPackProject.cmake.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackProject.cmake
  INPUT ${PROJECT_BINARY_DIR}/CPackProject.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProject.cmake)

include(CPack)
get_property(components GLOBAL PROPERTY VARKEL_PACKAGE_COMPONENTS)
foreach(component IN LISTS components)
  get_property(depends GLOBAL PROPERTY VARKEL_PACKAGE_DEPENDS_${component})
  cpack_add_component(${component} DEPENDS ${depends})
endforeach()
