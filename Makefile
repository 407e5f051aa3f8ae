# The README's commands. Each one installs what it needs first, so it works alone on a fresh machine.
JOBS ?= $(shell nproc)
RUN_DIR := run

.PHONY: deps build run test bench clean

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

bench: build
	bash bench/run.sh build/release

clean:
	rm -rf build
