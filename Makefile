# A thin front for the CMake presets. Each target first installs what is missing (tools/set-up).
.PHONY: all setup build run test sanitize lint bench gallery clean

JOBS ?= $(shell nproc)

all: build

setup:
	@tools/set-up

build/build.ninja: CMakeLists.txt CMakePresets.json | setup
	@cmake --preset default >/dev/null

build: setup build/build.ninja
	@cmake --build --preset default -j $(JOBS)

run: build
	build/supermarket $(ARGS)

test: build
	@ctest --preset default -j $(JOBS)

build/sanitize/build.ninja: CMakeLists.txt CMakePresets.json | setup
	@cmake --preset sanitize >/dev/null

sanitize: setup build/sanitize/build.ninja
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

lint: setup
	@tools/lint

bench: build
	@build/bench/supermarket-bench

gallery: build
	@build/supermarket-gallery --out build/gallery

clean:
	rm -rf build
