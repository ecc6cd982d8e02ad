# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= 2
KD_TESTOMGEVING = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: run test snel bench package deps testdeps

deps:
	@scripts/install-deps

# What only the tests and benchmarks need besides, such as a PostgreSQL server of their own.
testdeps:
	@scripts/install-deps test

run: deps
	cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKD_TESTS=OFF >/dev/null
	cmake --build build/run -j $(JOBS)
	cd build/run/KrimboDravel && ./krimbodravel

test: testdeps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DKD_SANITIZE=ON >/dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && $(KD_TESTOMGEVING) ctest --output-on-failure -j $(JOBS)

# The quick tests only (label snel): between changes, in the same build as make test.
snel: testdeps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DKD_SANITIZE=ON >/dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && $(KD_TESTOMGEVING) ctest --output-on-failure -j $(JOBS) -L snel

bench: testdeps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKD_TESTS=OFF -DKD_BENCH=ON >/dev/null
	cmake --build build/bench -j $(JOBS)
	cd build/bench && for b in bench/bench_*; do if [ -f $$b ] && [ -x $$b ]; then ./$$b || exit 1; fi; done
	bench/op_x
	bench/opstart
	bench/stilstand

# The Debian package, in build/pakket (see scripts/pakket).
package: deps
	JOBS=$(JOBS) scripts/pakket build/pakket
