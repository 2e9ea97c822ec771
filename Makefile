# The README's two commands: `make run` builds and starts the game, `make test` builds and passes the tests.
JOBS ?= $(shell nproc)

.PHONY: deps run build release test test-long bench format clean

deps:
	@bash tools/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: release
	./build/release/bin/corvane $(ARGS)

test: build
	cd build/dev && ctest --output-on-failure -j$(JOBS) -LE long

test-long: build
	cd build/dev && ctest --output-on-failure -j$(JOBS) -L long

bench: release
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
