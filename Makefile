# Front door: make run, make test, make bench, make fuzz, make install.
# make all and make run build the editor alone; the tests and the benchmarks bring in
# their own packages and build trees.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
QUIETLY := scripts/quietly.sh
MAKEFLAGS += --no-print-directory

.PHONY: all deps run test bench fuzz install clean

all: build/release/vorlay

deps:
	@scripts/install-deps.sh editor

build/release/vorlay: deps FORCE
	@$(QUIETLY) "configuring the release build" cmake --preset release
	@$(QUIETLY) "building the editor" cmake --build --preset release -j $(JOBS) --target vorlay

run: build/release/vorlay
	build/release/vorlay $(ARGS)

test: deps
	@scripts/install-deps.sh test
	@$(QUIETLY) "configuring the dev build" cmake --preset dev
	@$(QUIETLY) "building the dev build" cmake --build --preset dev -j $(JOBS)
	@scripts/run-tests.sh dev $(JOBS)

bench: deps
	@scripts/install-deps.sh bench
	@$(QUIETLY) "configuring the bench build" cmake --preset bench
	@$(QUIETLY) "building the bench build" cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build/bench

fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DVORLAY_TESTS=OFF -DVORLAY_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

install: build/release/vorlay
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build

FORCE:
