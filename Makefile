# Front door: `make run` starts Varkel, `make test` runs every test. Both install what is missing first.
BUILD       ?= build
BUILD_ASAN  ?= build-asan
BUILD_TSAN  ?= build-tsan
BUILD_FUZZ  ?= build-fuzz
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARKEL_WERROR=ON

.PHONY: all deps build run test test-main test-asan test-tsan test-fuzz fuzz-build bench fuzz verify format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/Varkel

test: test-main test-asan test-tsan test-fuzz

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_FLAGS) -DVARKEL_SANITIZE=address,undefined -DVARKEL_BUILD_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS) -LE no-sanitizer

# The kit's threaded tests with ThreadSanitizer.
test-tsan: deps
	cmake -S . -B $(BUILD_TSAN) $(CMAKE_FLAGS) -DVARKEL_SANITIZE=thread -DVARKEL_BUILD_BENCH=OFF
	cmake --build $(BUILD_TSAN) -j $(JOBS)
	ctest --test-dir $(BUILD_TSAN) --output-on-failure -j $(JOBS) -L threads

bench: build
	cmake --build $(BUILD) --target bench

# libFuzzer harnesses (clang, ASan, UBSan) for every function of the library.
fuzz-build: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARKEL_WERROR=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DVARKEL_BUILD_APP=OFF -DVARKEL_BUILD_CLI=OFF -DVARKEL_BUILD_TESTS=OFF -DVARKEL_BUILD_BENCH=OFF \
	  -DVARKEL_BUILD_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

# A few seconds per harness, as part of the suite.
test-fuzz: fuzz-build
	ctest --test-dir $(BUILD_FUZZ) --output-on-failure -L fuzz

# Each harness for a longer bounded time.
fuzz: fuzz-build
	cmake --build $(BUILD_FUZZ) --target fuzz

verify: build
	cmake --build $(BUILD) --target verify -j $(JOBS)

format:
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_FUZZ)
