# make run: install what is missing, build, start Mirvo (under Xvfb when there is no display).
# make test: install what is missing, build, run every test.
# make bench: build and run the benchmarks.
# make debug: the same build with debug information, in build-debug/.
# make fuzz: fuzz the rich-text readers for a bounded time (clang 16; not part of CI).
# Every command builds the one configuration CMakeLists.txt sets; CMAKE_FLAGS adds to it.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test debug bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/mirvo

# A test that fails is run once more, and the run ends with the list of those that needed it.
test: build
	@bash scripts/run-tests.sh $(BUILD_DIR) $(JOBS)

debug:
	@$(MAKE) --no-print-directory build BUILD_DIR=build-debug CMAKE_FLAGS="-DMIRVO_DEBUG_INFO=ON $(CMAKE_FLAGS)"

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

fuzz: deps
	@bash scripts/fuzz.sh

clean:
	@rm -rf $(BUILD_DIR)
