# For the scripts that test what an install gives: run() runs a command and fails on a non-zero
# status; install_zandor(<prefix> <component>...) installs components of BUILD_DIR into a fresh
# prefix; python_site(<variable> <prefix>) gives the folder where PYTHON finds the module there.
set(ZANDOR_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGV}")
  endif()
endfunction()

function(install_zandor prefix)
  file(REMOVE_RECURSE ${prefix})
  foreach(component ${ARGN})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component})
  endforeach()
endfunction()

function(python_site variable prefix)
  execute_process(COMMAND ${PYTHON} ${ZANDOR_SOURCE_DIR}/python/site_folder.py ${prefix}
    OUTPUT_VARIABLE site OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${prefix}/${site} PARENT_SCOPE)
endfunction()
