# SPDX-License-Identifier: MIT
# Front door: `make run` starts Varkel, `make test` runs every test. Both install what is missing
# first: `make run` only the [run] section of debian-packages.txt, and it builds only the program,
# the command and the library; everything else installs both sections and builds everything.
# Each build is a preset of CMakePresets.json (plain, asan, tsan, fuzz) in build/, build-asan/,
# build-tsan/ and build-fuzz/; IDEs and `cmake --workflow --preset NAME` see the same four.
JOBS        ?= $(shell nproc)
# More cache settings for every configure, e.g. CMAKE_FLAGS=-DVARKEL_WERROR=OFF
CMAKE_FLAGS ?=
# Options for Varkel started by `make run`, e.g. ARGS='-platform offscreen' or ARGS=--help
ARGS ?=
# A first configure for `make run` leaves out the suites and the benchmarks, whose packages it
# does not install; a build/ that has them keeps them. The other targets always build them.
RUN_CONFIG  = $(if $(wildcard build/CMakeCache.txt),,-DVARKEL_BUILD_TESTS=OFF -DVARKEL_BUILD_BENCH=OFF)
FULL_CONFIG = -DVARKEL_BUILD_TESTS=ON -DVARKEL_BUILD_BENCH=ON
# A fresh build directory uses Ninja where none was chosen; an existing one keeps its generator.
export CMAKE_GENERATOR ?= Ninja

.PHONY: all deps run-deps build run test test-main test-asan test-tsan test-fuzz fuzz-build bench fuzz verify package format clean

all: build

deps:
	@scripts/install-deps

run-deps:
	@scripts/install-deps run

build: deps
	cmake --preset plain $(FULL_CONFIG) $(CMAKE_FLAGS)
	cmake --build --preset plain -j $(JOBS)

run: run-deps
	cmake --preset plain $(RUN_CONFIG) $(CMAKE_FLAGS)
	cmake --build --preset plain -j $(JOBS) --target programs
	build/app/Varkel $(ARGS)

test: test-main test-asan test-tsan test-fuzz

test-main: build
	ctest --preset plain -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan $(CMAKE_FLAGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The thread tests (label `threads`) with ThreadSanitizer, only their programs built: the kit's,
# the windows' and the bursts', and the whole program end to end on a real X display.
test-tsan: deps
	cmake --preset tsan $(CMAKE_FLAGS)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

bench: build
	cmake --build --preset plain --target bench

# libFuzzer harnesses (clang, ASan, UBSan) for every function of the library.
fuzz-build: deps
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz -j $(JOBS)

# A few seconds per harness, as part of the suite.
test-fuzz: fuzz-build
	ctest --preset fuzz -j $(JOBS)

# Each harness for a longer bounded time.
fuzz: fuzz-build
	cmake --build --preset fuzz --target fuzz

verify: build
	cmake --build --preset plain --target verify -j $(JOBS)

format: deps
	cmake --preset plain $(FULL_CONFIG) $(CMAKE_FLAGS)
	cmake --build --preset plain --target format

# The Debian packages of cmake/Packaging.cmake, left in build/.
package: build
	cmake --build --preset plain --target package

clean:
	rm -rf build build-asan build-tsan build-fuzz
