# The two set-up commands of the README:
#   make run    installs what is missing, builds and starts Bexo
#   make test   installs what is missing, builds and runs every test
# Both work on a fresh Debian 12 machine.

JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_BUILD_DIR ?= build/test

.PHONY: run test test-sanitize test-release fuzz deps build configure-release bench shots format clean

deps:
	./scripts/install-deps.sh

# The build a user runs, the release tests and the shot tools share one
# folder and one configuration; each command builds only what it needs.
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

test-sanitize: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DBEXO_BUILD_BENCH=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

test-release: configure-release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-headless-tests
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		ctest -L headless --output-on-failure -j $(JOBS) --timeout 600

# libFuzzer comes with clang: the fuzz targets have a build of their own.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBEXO_BUILD_UI=OFF
	cmake --build build/fuzz -j $(JOBS) --target bexo-sync-fuzz bexo-sentence-fuzz
	cd build/fuzz && ctest -L fuzz --output-on-failure

# Every popover page as a PNG, for looking at: build/shots/<language>/, and
# every control of the kit, the duration field, the timer cards and the
# toast in both appearances: build/shots/controls/, build/shots/field/,
# build/shots/cards/<language>/ and build/shots/toast.png, and the break and
# reminder screens in both appearances and languages: build/shots/screens/,
# the home page's composer states outside the page set (sentence preview,
# speech line, "Couldn't read that", Undo): build/shots/home/<language>/,
# the notch on a simulated housing: build/shots/notch/, the floating
# pill in both appearances and languages: build/shots/pill/, the journal
# shots, light and dark: build/shots/journal/ and build/shots/journal-dark/,
# and the welcome flow's steps and the what's-new lists:
# build/shots/onboarding/<language>/.
shots: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-confirm-shots bexo-notice-shots bexo-settings-shots bexo-detail-shots bexo-settings-rows-shots bexo-water-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo -BexoPopoverFitShot build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-confirm-shots build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-notice-shots build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-settings-shots build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-detail-shots build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-settings-rows-shots build/shots/$$lang $$lang || exit 1; \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-water-shots build/shots/$$lang $$lang || exit 1; \
	done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-statusbar-sheet
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-statusbar-sheet build/shots/statusbar.png
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-controls-gallery
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-controls-gallery build/shots/controls
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-field-shots
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-field-shots build/shots/field
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-cards-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-cards-shots build/shots/cards/$$lang $$lang || exit 1; \
	done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-home-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-home-shots build/shots/home/$$lang $$lang || exit 1; \
	done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-notch-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-notch-shots build/shots/notch $$lang || exit 1; \
	done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-pill-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-pill-shots build/shots/pill $$lang || exit 1; \
	done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-widget-shapes
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-widget-shapes build/shots/widget-shapes.png
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-screen-shots
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-screen-shots build/shots/screens
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-toast-sheet
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-toast-sheet build/shots/toast.png
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo -BexoJournalShot build/shots/journal
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-journal-shots
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-journal-shots build/shots/journal-dark dark
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bexo-onboarding-shots
	for lang in en es; do \
		QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/bexo-onboarding-shots build/shots/onboarding/$$lang $$lang || exit 1; \
	done

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBEXO_BUILD_BENCH=ON -DBEXO_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bexo-bench-*; do $$b; done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
