# Front door: make run, make test, make bench, make fuzz, make install.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: all deps run test bench fuzz install clean

all: build/release/vorlay

deps:
	@scripts/install-deps.sh

build/release/vorlay: deps FORCE
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target vorlay

run: build/release/vorlay
	build/release/vorlay $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	scripts/run-benchmarks.sh build/release

fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DVORLAY_TESTS=OFF -DVORLAY_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

install: build/release/vorlay
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build

FORCE:
