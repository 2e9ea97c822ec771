# The README's two commands: `make run` builds and starts the game, `make test` builds and passes the tests.
JOBS ?= $(shell nproc)

.PHONY: deps run build release test test-long tsan bench levels fuzz fuzz-ci format format-check clean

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

# The long tests (label long: the whole replay of every shipped deal, the store's long runs), then the
# storage and audio tests under ThreadSanitizer.
test-long: build tsan
	cd build/dev && ctest --output-on-failure -j$(JOBS) -L long

# The store's checkpoint thread and the mixer's audio thread under ThreadSanitizer, each program whole.
TSAN_TESTS = test_engine_storage test_engine_audio
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TESTS) store_crash_child
	@set -e; for t in $(TSAN_TESTS); do echo "== $$t under ThreadSanitizer"; \
		(cd build/tsan && TSAN_OPTIONS=halt_on_error=1 CORVANE_ASSETS=$(CURDIR)/assets bin/$$t --gtest_shuffle); done

bench: release
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The 260 match levels designed, solver-proven and packed again into assets/LevelsEn and assets/InputEn,
# with their plain files and solutions under tools/levelgen (the same seed writes the same bytes); and the
# 500 pyramid layouts into assets/Map with their proven lines under tools/pyramidgen.
levels: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target corvane_levelgen_tool corvane_pyramidgen_tool
	./build/release/bin/corvane_levelgen --root . --threads 4
	./build/release/bin/corvane_pyramidgen --root . --threads 4

# The libFuzzer targets (clang) in build/fuzz, each run for FUZZ_SECONDS; new inputs go to build/fuzz/corpus,
# the seeds in fuzz/corpus stay as they are, and a failing input is kept as build/fuzz/crash-*.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_level_cipher fuzz_layout_cipher fuzz_gift_data clock_reply_fuzz ad_config_fuzz level_file_fuzz system_notify_fuzz pyramid_layout_fuzz pyramid_legacy_layout_fuzz \
	promo_icon_list_fuzz promo_left_list_fuzz promo_more_list_fuzz promo_big_list_fuzz task_data_fuzz

fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus/fuzz_gift_data && cp assets/GiftData.xml build/fuzz/corpus/fuzz_gift_data/shipped.xml
	mkdir -p build/fuzz/corpus/task_data_fuzz && cp assets/TaskData.xml build/fuzz/corpus/task_data_fuzz/shipped.xml
	@set -e; for t in $(FUZZ_TARGETS); do \
		echo "== $$t for $(FUZZ_SECONDS) s"; \
		mkdir -p build/fuzz/corpus/$$t; \
		dict=""; if [ -f fuzz/$$t.dict ]; then dict="-dict=fuzz/$$t.dict"; fi; \
		build/fuzz/bin/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-artifact_prefix=build/fuzz/ -print_final_stats=1 $$dict build/fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=10

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# What CI checks: every C++ file of the tree as clang-format (the committed .clang-format) writes it.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
