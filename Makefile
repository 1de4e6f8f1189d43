# Front door: make run, make test, make bench, make fuzz, make install, make web, make serve.
# make all and make run build the editor alone; the tests, the benchmarks and the browser
# build bring in their own packages and build trees.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
PORT ?= 8080
FUZZ_SECONDS ?= 60
QUIETLY := scripts/quietly.sh
MAKEFLAGS += --no-print-directory

.PHONY: all deps run test bench fuzz install clean web web-deps web-test web-bench serve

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
	@$(MAKE) web-test

bench: deps
	@scripts/install-deps.sh bench
	@$(QUIETLY) "configuring the bench build" cmake --preset bench
	@$(QUIETLY) "building the bench build" cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build/bench
	@$(MAKE) web-bench

# The browser build: a static site in build/web (emscripten, the web preset).
web-deps:
	@scripts/install-deps.sh editor web

web: web-deps
	@$(QUIETLY) "configuring the web build" cmake --preset web
	@$(QUIETLY) "building the web build" cmake --build --preset web -j $(JOBS) --target vorlay_site

serve: web
	node scripts/serve-web.mjs build/web $(PORT)

# The core's tests in node and the page in Chromium; the page's fixtures come from the
# native dev build, which has the PNG encoder. The tests have a build of their own
# (web-tests): GoogleTest needs exceptions, which the page's module goes without.
web-test: web tests/web/node_modules
	@scripts/install-deps.sh test
	@$(QUIETLY) "configuring the dev build" cmake --preset dev
	@$(QUIETLY) "building the page's fixtures" cmake --build --preset dev -j $(JOBS) --target vorlay_page_fixture
	@$(QUIETLY) "configuring the web tests" cmake --preset web-tests
	@$(QUIETLY) "building the core's tests for node" cmake --build --preset web-tests -j $(JOBS)
	@scripts/run-tests.sh web-tests $(JOBS)

web-bench: web tests/web/node_modules
	node bench/web_bench.mjs $(wildcard $(CURDIR)/build/bench/vorlay)

tests/web/node_modules: tests/web/package-lock.json
	@$(QUIETLY) "installing the page tests' npm packages" npm ci --prefix tests/web --no-audit --no-fund
	@touch $@

fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DVORLAY_TESTS=OFF -DVORLAY_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

install: build/release/vorlay
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build

FORCE:
