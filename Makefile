# The README's commands. Each one installs what it needs first, so it works alone on a fresh machine.
JOBS ?= $(shell nproc)
RUN_DIR := run
WEB_PORT ?= 8080

FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 45
FUZZ_LONG_SECONDS ?= 3600
FUZZ_LONG_OPTIONS ?= -fork=$(shell echo $$(( $(JOBS) / 4 > 1 ? $(JOBS) / 4 : 1 )))

.PHONY: deps build run test bench sheets clean fuzz-build fuzz fuzz-long web run-web deb deb-test format

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

run: build
	bash scripts/prepare-run-dir.sh build/release $(RUN_DIR)
	cd $(RUN_DIR) && ../build/release/handory

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHANDORY_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)
	$(MAKE) deb-test
	$(MAKE) fuzz

# The web page: emscripten builds the program and the browser host, taking the fonts and data
# the native build's tools made; the result is one folder of static files.
web: build
	emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DHANDORY_WEB=ON \
		-DHANDORY_NATIVE_BUILD=$(CURDIR)/build/release
	cmake --build build/web -j $(JOBS)
	@echo "The page is in build/web/site: serve that folder with any static web server."

run-web: web
	@echo "Handory is at http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web/site

# The Debian package (build/deb/handory_VERSION-1_ARCH.deb), checked by lintian; the test unpacks
# it into a temporary root and runs it from there, never installing it on this machine.
deb: deps
	bash scripts/build-deb.sh build/deb

deb-test: deb
	bash tests/package/package_run.sh build/deb/handory_*.deb

# The fuzz targets: a clang build with the sanitizers and libFuzzer, not part of the others.
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHANDORY_SANITIZE=ON -DHANDORY_FUZZ=ON -DHANDORY_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_chr fuzz_chr_reader fuzz_config \
	  fuzz_dictionary fuzz_textfile fuzz_terminal_keys

# Every target side by side for FUZZ_SECONDS (CI), or for an hour each with forked workers.
fuzz: fuzz-build
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

fuzz-long: fuzz-build
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_LONG_SECONDS) $(FUZZ_LONG_OPTIONS)

sheets: deps
	bash scripts/render-sheets.sh

bench: build
	bash bench/run.sh build/release

# Rewrites the C++ sources as .clang-format says; CI fails on any difference.
format:
	bash scripts/check-format.sh --fix

clean:
	rm -rf build
