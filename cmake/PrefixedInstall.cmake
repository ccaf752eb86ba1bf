# SPDX-License-Identifier: MIT
# zandor_install_prefixed(<template> <dir> <component>)
# Installs the file that <template> (a .in file) makes into <dir> under the prefix, with every
# other @VARIABLE@ filled in now and @prefix@ filled in when installing: the prefix is known only
# then (`cmake --install --prefix`, CPack's /usr). The file is written straight into its place,
# so that installs into several prefixes at once do not share a file of the build tree.
function(zandor_install_prefixed template dir component)
  get_filename_component(name ${template} NAME_WLE)
  set(prefix "@prefix@")
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${name}.prefixed)
  configure_file(${template} ${configured} @ONLY)
  install(CODE "
    set(zandor_destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/${name}\")
    message(STATUS \"Installing: \${zandor_destination}\")
    file(READ \"${configured}\" zandor_content)
    string(REPLACE \"@prefix@\" \"\${CMAKE_INSTALL_PREFIX}\" zandor_content \"\${zandor_content}\")
    file(WRITE \"\${zandor_destination}\" \"\${zandor_content}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${zandor_destination}\")"
    COMPONENT ${component})
endfunction()
