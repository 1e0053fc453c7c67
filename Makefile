# Thin wrapper: the real build is CMake + Ninja in build/.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean test-asan test-tsan

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quorvel $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Sanitizer trees (see the README's testing section). Both leave out the
# benchmarks, which no test runs.
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
# Optimised lightly (-O1) with line tables (-g1): a sanitizer tree compiles in
# about 1.3 times the Release tree's time instead of twice; CI drops the line
# tables too (SANITIZER_DEBUG=-g0) to stay within its time budget.
SANITIZER_DEBUG ?= -g1
SANITIZER_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_BENCH=OFF \
	-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 $(SANITIZER_DEBUG) -DNDEBUG" \
	-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 $(SANITIZER_DEBUG) -DNDEBUG"

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(SANITIZER_FLAGS) -DQUORVEL_SANITIZE=address,undefined

$(TSAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(TSAN_BUILD) $(SANITIZER_FLAGS) -DQUORVEL_SANITIZE=thread

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# replay recorded in the Release tree played back in both trees.
test-asan: build $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	tests/scripts/replay_across_builds.sh $(BUILD)/quorvel $(ASAN_BUILD)/quorvel

# ThreadSanitizer over the tests whose code runs on more than one thread:
# the thread wrapper and the requests to the main thread, the report log,
# sound and music with their audio thread, the stage loader thread, the
# stage's wait loop with a close from another thread.
TSAN_TARGETS = quorvel_tests_core quorvel_tests_audio quorvel_tests_data quorvel_tests_app quorvel_tests_sanitizer
TSAN_TESTS = ^(Thread|Requests|ReportLog|Sound[A-Za-z]*|Midi[A-Za-z]*|BasicMidiSynth|FluidMidiSynth|BgmPlayer|OggMusic|StageFiles|SanitizerBuild)\.|^StageScene\.CloseDuringTheWait
test-tsan: $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

bench: build
	$(BUILD)/bench/quorvel_bench $(ARGS)
	bench/load_start.sh $(BUILD)

clean:
	rm -rf $(BUILD)
