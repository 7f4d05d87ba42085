# The two set-up commands of the README:
#   make run    installs what is missing, builds and starts Bexo
#   make test   installs what is missing, builds and runs every test
#   make check  the quick one for day-to-day work: the headless tests of
#               the sanitizer build
#   make deb    builds the Debian package into build/deb/
# Both work on a fresh Debian 12 machine.

JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_BUILD_DIR ?= build/test

.PHONY: run test check test-sanitize test-release fuzz deps build configure-release configure-sanitize bench shots deb format clean

deps:
	./scripts/install-deps.sh

# The build a user runs, the release tests and the shot programs share one
# folder; each command builds only what it needs. The shot programs are
# configured in by `make shots` alone.
configure-release: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEXO_BUILD_TESTS=ON

build: configure-release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo

run: build
	$(BUILD_DIR)/ui/bexo

# Every test runs in a sanitizer build (address + undefined behaviour, and
# the standard library's own checks), after a bounded fuzzing run of the
# readers of outside data. The tests that need no desktop run again in the
# release build, where the optimiser shows faults the sanitizer build hides.
test: deps fuzz test-sanitize test-release

configure-sanitize: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DBEXO_BUILD_BENCH=ON -DBEXO_BUILD_SHOTS=ON

# The screenshot harness's own tests run here too: BEXO_BUILD_SHOTS builds
# them, and compiles the picture programs' sources with the tests (the
# programs themselves are linked only by `make shots`).
test-sanitize: configure-sanitize
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

# The tests that need no desktop, in the sanitizer build: no Xvfb, no
# desktop scenario, no fuzzing, no package; what to run before each commit.
check: configure-sanitize
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS) --target bexo-headless-tests
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
		ctest -L headless --output-on-failure -j $(JOBS) --timeout 600

test-release: configure-release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-headless-tests
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		ctest -L headless --output-on-failure -j $(JOBS) --timeout 600

# libFuzzer comes with clang: the fuzz targets have a build of their own.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBEXO_BUILD_UI=OFF
	cmake --build build/fuzz -j $(JOBS) --target bexo-sync-fuzz bexo-sentence-fuzz
	cd build/fuzz && ctest -L fuzz --output-on-failure

# Every view as PNG files, off screen and on throwaway data: the popover's
# pages under build/shots/<language>/ and the other families (controls,
# cards, pill, journal, welcome flow, ...) in folders of their own;
# `scripts/take-shots.sh --list` names them. SHOTS="pill journal" takes only
# those families. The programs live in devtools/shots/, outside the app.
shots: configure-release
	cmake -S . -B $(BUILD_DIR) -DBEXO_BUILD_SHOTS=ON
	./scripts/take-shots.sh -b $(BUILD_DIR) -o build/shots -j $(JOBS) $(SHOTS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBEXO_BUILD_BENCH=ON -DBEXO_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bexo-bench-*; do $$b; done

# The Debian package, bexo_<version>_amd64.deb, built by dpkg-buildpackage
# from a clean copy of the tree into build/deb/.
deb: deps
	./scripts/build-deb.sh build/deb

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
