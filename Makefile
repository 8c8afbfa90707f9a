# A thin front for the CMake presets. PRESET is release (the default), debug or asan.
PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
BUILD := build/$(PRESET)

.PHONY: build run test test-threads bench fuzz check tidy format packages clean

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target furrow
	$(BUILD)/bin/furrow

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-threads: packages
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target furrow-bench
	$(BUILD)/bin/furrow-bench

fuzz: packages
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	tools/fuzz $(FUZZ_SECONDS)

check: packages
	tools/format --check
	tools/check-includes

# Lints with the debug preset's compile database, whatever PRESET is.
tidy: packages
	JOBS=$(JOBS) tools/tidy

format: packages
	tools/format

packages:
	@tools/install-packages

clean:
	rm -rf build compile_commands.json

$(BUILD)/build.ninja: CMakePresets.json | packages
	cmake --preset $(PRESET)
	@test -e compile_commands.json || ln -sf $(BUILD)/compile_commands.json .
