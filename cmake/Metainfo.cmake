# SPDX-License-Identifier: MIT
# varkel_write_metainfo(<template> <NEWS.md> <output> [HOMEPAGE <url>] [BUGS <url>]
#                       [SCREENSHOT <image url>] [CHEAT_WINDOW_SCREENSHOT <image url>])
#
# Writes the software-centre metadata from its template: the releases from NEWS.md, and the
# homepage, bug tracker and screenshot only where an address is given. Also a script:
#   cmake -DTEMPLATE=... -DNEWS=... -DOUTPUT=... [-DHOMEPAGE=...] [-DBUGS=...] [-DSCREENSHOT=...]
#         [-DCHEAT_WINDOW_SCREENSHOT=...] -P Metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/News.cmake)

function(varkel_xml_text text variable)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(varkel_write_metainfo template news output)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "HOMEPAGE;BUGS;SCREENSHOT;CHEAT_WINDOW_SCREENSHOT" "")
  set(VARKEL_METAINFO_URLS "")
  if(arg_HOMEPAGE)
    varkel_xml_text("${arg_HOMEPAGE}" url)
    string(APPEND VARKEL_METAINFO_URLS "\n  <url type=\"homepage\">${url}</url>")
  endif()
  if(arg_BUGS)
    varkel_xml_text("${arg_BUGS}" url)
    string(APPEND VARKEL_METAINFO_URLS "\n  <url type=\"bugtracker\">${url}</url>")
  endif()
  set(shots "")
  if(arg_SCREENSHOT)
    varkel_xml_text("${arg_SCREENSHOT}" url)
    string(APPEND shots "    <screenshot type=\"default\">\n"
      "      <caption>The launcher, with one button per console</caption>\n"
      "      <image>${url}</image>\n"
      "    </screenshot>\n")
  endif()
  if(arg_CHEAT_WINDOW_SCREENSHOT)
    varkel_xml_text("${arg_CHEAT_WINDOW_SCREENSHOT}" url)
    string(APPEND shots "    <screenshot>\n"
      "      <caption>A cheat file: every entry with its patch and what each code really is</caption>\n"
      "      <image>${url}</image>\n"
      "    </screenshot>\n")
  endif()
  set(VARKEL_METAINFO_SCREENSHOTS "")
  if(shots)
    set(VARKEL_METAINFO_SCREENSHOTS "\n  <screenshots>\n${shots}  </screenshots>")
  endif()

  varkel_read_news(${news} news)
  set(VARKEL_METAINFO_RELEASES "")
  foreach(version IN LISTS news_VERSIONS)
    string(APPEND VARKEL_METAINFO_RELEASES
      "\n    <release version=\"${version}\" date=\"${news_${version}_DATE}\">\n"
      "      <description>\n        <ul>\n")
    foreach(item IN LISTS news_${version}_ITEMS)
      varkel_xml_text("${item}" text)
      string(APPEND VARKEL_METAINFO_RELEASES "          <li>${text}</li>\n")
    endforeach()
    string(APPEND VARKEL_METAINFO_RELEASES "        </ul>\n      </description>\n    </release>")
  endforeach()
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  varkel_write_metainfo(${TEMPLATE} ${NEWS} ${OUTPUT}
    HOMEPAGE "${HOMEPAGE}" BUGS "${BUGS}" SCREENSHOT "${SCREENSHOT}"
    CHEAT_WINDOW_SCREENSHOT "${CHEAT_WINDOW_SCREENSHOT}")
endif()
