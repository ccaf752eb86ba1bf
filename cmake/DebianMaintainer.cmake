# SPDX-License-Identifier: MIT
# varkel_debian_maintainer(<variable>)
#
# The maintainer as dch finds it: the name from DEBFULLNAME, else NAME, else the name part of
# DEBEMAIL ("Name <address>"); the address from DEBEMAIL, else EMAIL. Without both, a
# placeholder in a reserved domain, which no one can mistake for a real address.
function(varkel_debian_maintainer variable)
  set(name "$ENV{DEBFULLNAME}")
  set(address "$ENV{DEBEMAIL}")
  if(address MATCHES "^(.*[^ ]) *<(.+)>$")
    set(address "${CMAKE_MATCH_2}")
    if(NOT name)
      set(name "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(NOT name)
    set(name "$ENV{NAME}")
  endif()
  if(NOT address)
    set(address "$ENV{EMAIL}")
  endif()
  if(name AND address)
    set(${variable} "${name} <${address}>" PARENT_SCOPE)
  else()
    set(${variable} "Unnamed packager <packager@example.invalid>" PARENT_SCOPE)
  endif()
endfunction()
