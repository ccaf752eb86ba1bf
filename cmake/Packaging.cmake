# Debian packages (`make package`, CPack), one per install component, split as Debian splits a
# library and its programs. Versions come from project(VERSION); load-time dependencies are
# computed by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varkel)
set(CPACK_PACKAGE_VENDOR "Varkel developers")
set(CPACK_PACKAGE_CONTACT "Varkel developers <developers@varkel.org>")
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

# varkel_debian_package(<component> <package> <section> <summary> <description>)
# Packages an install component, if the build has one, with its copyright and changelog, and
# adds the package to VARKEL_PACKAGES.
function(varkel_debian_package component package section summary description)
  get_cmake_property(installed_components COMPONENTS)
  if(NOT component IN_LIST installed_components)
    return()
  endif()
  set(CPACK_COMPONENTS_ALL ${CPACK_COMPONENTS_ALL} ${component} PARENT_SCOPE)
  set(VARKEL_PACKAGES ${VARKEL_PACKAGES} ${package} PARENT_SCOPE)
  string(TOUPPER ${component} COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package} PARENT_SCOPE)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_SECTION ${section} PARENT_SCOPE)
  set(CPACK_DEBIAN_${COMPONENT}_DESCRIPTION "${summary}\n${description}" PARENT_SCOPE)

  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(doc_dir ${PROJECT_BINARY_DIR}/debian/${package})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${doc_dir}/changelog @ONLY)
  add_custom_command(OUTPUT ${doc_dir}/changelog.gz
    COMMAND gzip -9nkf ${doc_dir}/changelog
    DEPENDS ${doc_dir}/changelog
    VERBATIM)
  add_custom_target(changelog_${package} ALL DEPENDS ${doc_dir}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${doc_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()

set(CPACK_COMPONENTS_ALL "")
set(VARKEL_PACKAGES "")
varkel_debian_package(library libzandor1 libs
  "Game Genie code conversions (shared library)"
  "The zandor library converts Game Genie cheat codes to hexadecimal patches\n\
and back for the NES, SNES, Genesis, Game Boy and Game Gear.")
varkel_debian_package(c-library libzandor-c1 libs
  "Game Genie code conversions (C interface)"
  "The zandor C library reads and prints Game Genie cheat codes and patches\n\
as code lists print them, for the NES, SNES, Genesis, Game Boy and Game Gear.")
varkel_debian_package(development libzandor-dev libdevel
  "Game Genie code conversions (development files)"
  "Headers, pkg-config file, CMake package and the string classes' archive\n\
for building programs against the zandor library.")
varkel_debian_package(python python3-zandor python
  "Game Genie code conversions (Python 3 module)"
  "The zandor module reads and prints Game Genie cheat codes and patches\n\
as code lists print them, for the NES, SNES, Genesis, Game Boy and Game Gear,\n\
through the zandor C library.")
varkel_debian_package(varkel varkel utils
  "Game Genie code converter for the desktop"
  "Varkel converts Game Genie cheat codes to hexadecimal patches and back\n\
as you type, for the NES, SNES, Genesis, Game Boy and Game Gear.")
varkel_debian_package(zandor zandor utils
  "Game Genie code converter for the command line"
  "The zandor command converts Game Genie cheat codes to hexadecimal patches\n\
and back for the NES, SNES, Genesis, Game Boy and Game Gear.")

# A package with a shared library (the library's) tells dpkg-shlibdeps what to depend on, and
# has ldconfig run through its trigger. (CPack 3.25 also calls ldconfig from postinst and postrm;
# it cannot be told not to.)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_C-LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
# The module is Python code, the same on every architecture; it loads the C library by its soname.
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS python3)
include(CPack)
cpack_add_component(library)
cpack_add_component(c-library DEPENDS library)
cpack_add_component(development DEPENDS library c-library)
cpack_add_component(python DEPENDS c-library)
cpack_add_component(varkel DEPENDS library)
cpack_add_component(zandor DEPENDS library)
