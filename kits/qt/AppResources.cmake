# SPDX-License-Identifier: MIT
# kit_add_app_resources(<target> [FLAGS <flag>...] [ICONS <16x16.png> <32x32.png>] [DATA <folder>]
#                       [DESKTOP_ENTRY <id>])
#
# Embeds an executable's application resources, read by BApplication at start: the launch flags
# (B_SINGLE_LAUNCH, the default, or B_MULTIPLE_LAUNCH), the small and large icon, which become the
# windows' icon, the installed data folder relative to the executable's folder (e.g.
# ../share/<app>), where kit::GetAppImage() looks last, and the name of the program's desktop
# entry without .desktop, which the desktop matches its windows by (Wayland's app id). The
# signature is the one given to BApplication.
function(kit_add_app_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DATA;DESKTOP_ENTRY" "FLAGS;ICONS")
  set(flags 0)
  foreach(flag IN LISTS arg_FLAGS)
    if(flag STREQUAL "B_MULTIPLE_LAUNCH")
      math(EXPR flags "${flags} | 1")
    elseif(NOT flag STREQUAL "B_SINGLE_LAUNCH")
      message(FATAL_ERROR "kit_add_app_resources(${target}): unknown launch flag ${flag}")
    endif()
  endforeach()

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_app_resources")
  file(CONFIGURE OUTPUT "${dir}/launch" CONTENT "flags=${flags}\ndata=${arg_DATA}\ndesktop=${arg_DESKTOP_ENTRY}\n")
  set(files "${dir}/launch")
  list(LENGTH arg_ICONS icon_count)
  if(icon_count EQUAL 2)
    list(GET arg_ICONS 0 small)
    list(GET arg_ICONS 1 large)
    configure_file("${small}" "${dir}/icon-16.png" COPYONLY)
    configure_file("${large}" "${dir}/icon-32.png" COPYONLY)
    list(APPEND files "${dir}/icon-16.png" "${dir}/icon-32.png")
  elseif(NOT icon_count EQUAL 0)
    message(FATAL_ERROR "kit_add_app_resources(${target}): ICONS takes the 16x16 and the 32x32 icon")
  endif()
  qt_add_resources(${target} "${target}_app_resources" PREFIX "/kit-app" BASE "${dir}" FILES ${files})
endfunction()
