# SPDX-License-Identifier: MIT
# Installs the libraries and the Python module from BUILD_DIR into a fresh prefix under WORK_DIR
# and runs pytest on TESTS_DIR with PYTHON, the module found through PYTHONPATH alone. Nothing is
# written outside WORK_DIR: no byte code, no pytest cache, the tests' files in WORK_DIR/files.
include(${CMAKE_CURRENT_LIST_DIR}/../InstallZandor.cmake)
set(prefix ${WORK_DIR}/prefix)
install_zandor(${prefix} library c-library python)
python_environment(${prefix})
set(ENV{ZANDOR_TEST_PREFIX} ${prefix})
run(${PYTHON} -m pytest -q -p no:cacheprovider --rootdir=${WORK_DIR} --basetemp=${WORK_DIR}/files
  ${TESTS_DIR})
