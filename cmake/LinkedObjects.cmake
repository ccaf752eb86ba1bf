# SPDX-License-Identifier: MIT
# varkel_forbid_linked_objects(<directory>)
#
# Fails the configure where a static library links an object library with target_link_libraries:
# with CMAKE_OPTIMIZE_DEPENDENCIES on, such an archive no longer waits for the objects it holds,
# and a parallel build with Unix Makefiles may archive them before they are compiled ("No rule to
# make target …"). Giving the objects as sources ($<TARGET_OBJECTS:…>) keeps the order with every
# generator. Walks the directory and all below it.
function(varkel_forbid_linked_objects directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(TARGET "${link}")
        get_target_property(linkType ${link} TYPE)
        if(linkType STREQUAL "OBJECT_LIBRARY")
          message(FATAL_ERROR "${target} links the object library ${link}: give its objects as "
            "sources, $<TARGET_OBJECTS:${link}>, so that the archive waits for them")
        endif()
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    varkel_forbid_linked_objects(${subdirectory})
  endforeach()
endfunction()
