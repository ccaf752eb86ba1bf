# SPDX-License-Identifier: MIT
# Installs zandor (the libraries, their development files and the Python module) from BUILD_DIR
# into a fresh prefix under WORK_DIR, then configures, builds and runs the consumer project in
# CONSUMER_SOURCE_DIR against it, with the same compilers and sanitizers as the build under test,
# and runs the Python consumer with PYTHON.
include(${CMAKE_CURRENT_LIST_DIR}/../InstallZandor.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_zandor(${prefix} library c-library development python)

set(flags "")
if(SANITIZE)
  set(flags "-fsanitize=${SANITIZE}")
endif()
run(${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${WORK_DIR}/build
  -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_C_COMPILER=${C_COMPILER}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DCMAKE_C_FLAGS=${flags}
  -DCMAKE_CXX_FLAGS=${flags}
  -DCMAKE_EXE_LINKER_FLAGS=${flags})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
foreach(consumer cmake_new cmake_old cmake_c pkgconfig_new pkgconfig_old pkgconfig_c)
  run(${WORK_DIR}/build/consumer_${consumer})
endforeach()

# The module as a program finds it: its folder on the path, nothing else; the library it loads is
# the one installed beside it, found from the module's own place.
python_environment(${prefix})
run(${PYTHON} ${CONSUMER_SOURCE_DIR}/consumer.py ${prefix})
