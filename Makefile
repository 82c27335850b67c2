# Two entry points: `make run` builds the Release app (not the tests) and opens it, `make test` builds and runs
# every suite through ctest, once normally and once under AddressSanitizer + UBSan, then the
# browser tests (`make web-test`: builds the browser site with `make web` and drives it in Chromium).
JOBS ?= $(shell nproc)
# What every desktop build needs from Debian: the compiler and CMake, Box2D, ICU and the JSON
# library, the fonts and flag pictures the app shows, the test and benchmark frameworks, and
# SDL2 with SDL2_ttf, SDL2_image and SDL2_mixer (Debian's shared libraries, through pkg-config).
PACKAGES := cmake g++ pkg-config libbox2d-dev libicu-dev nlohmann-json3-dev iso-flags-png-320x240 \
            fonts-dejavu-core python3-pil python3-fonttools libgtest-dev libgmock-dev googletest libbenchmark-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
# `make release` also builds static copies of the four SDL libraries from Debian's source
# packages (dpkg-dev unpacks them with Debian's patches); the rest is what that build needs:
# the system libraries SDL2_ttf and SDL2_image link, and the headers of the window systems and
# sound servers SDL opens at run time.
RELEASE_PACKAGES := dpkg-dev libfreetype-dev libharfbuzz-dev libpng-dev zlib1g-dev \
            libx11-dev libxext-dev libxcursor-dev libxi-dev libxfixes-dev libxrandr-dev libxss-dev \
            libxinerama-dev libwayland-dev libxkbcommon-dev libdecor-0-dev libegl-dev libgles-dev libgl-dev \
            libdrm-dev libgbm-dev libasound2-dev libpulse-dev libsamplerate0-dev libudev-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# The Debian source packages (pinned in tools/web/versions) the browser build and `make
# release` fetch once, check and unpack.
LIB_SRC := $(CURDIR)/build/lib-src

.PHONY: run test build release deps native-deps bench fuzz clean web web-deps web-run web-test

# $(call install-missing,PACKAGES[,SHELL]): apt-get installs those of PACKAGES not installed yet;
# SHELL, when given, may add more names to $$missing first.
define install-missing
@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
$(2) if [ -n "$$missing" ]; then echo "installing:$$missing"; \
  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; fi
endef

deps:
	$(call install-missing,$(PACKAGES))

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRAZUVAD_STATIC_SDL=OFF >/dev/null
	cmake --build build/release -j $(JOBS) --target razuvad razuvad-wheel

run: build
	./build/release/razuvad $(ARGS)

# native-deps: static SDL2 (its X11, Wayland, ALSA and PulseAudio back-ends opened only when
# used), SDL2_ttf, SDL2_image (PNG, SVG) and SDL2_mixer (WAV) from Debian's pinned source
# packages, into build/native-deps/prefix (tools/build-libs.sh; a library already built is only
# checked). release: the app linked with them in build/release-static, which maps a handful of
# libraries at start instead of the eighty or so of Debian's shared ones. Opt-in: security
# fixes then need a rebuild here, not only `apt upgrade`.
native-deps: deps
	$(call install-missing,$(RELEASE_PACKAGES))
	./tools/build-libs.sh native $(CURDIR)/build/native-deps $(JOBS) $(LIB_SRC)

release: native-deps
	cmake -S . -B build/release-static -DCMAKE_BUILD_TYPE=Release -DRAZUVAD_STATIC_SDL=ON \
	  -DRAZUVAD_NATIVE_DEPS=$(CURDIR)/build/native-deps >/dev/null
	cmake --build build/release-static -j $(JOBS) --target razuvad razuvad-wheel
	@echo "built build/release-static/razuvad (static SDL2 from build/native-deps)"

test: deps
	./tools/check-layers.sh
	./tools/check-function-length.sh
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DRAZUVAD_SANITIZE=ON >/dev/null
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory web-test

# bench: builds the app and the benchmark programs (bench/*.cpp) in Release, runs them all
# and writes bench/REPORT.md. Only what the benchmarks run is built, not the tests. It also
# builds the browser site (make web) for the browser benchmark in bench/browser.
bench: deps web build/web-node/installed
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRAZUVAD_STATIC_SDL=OFF >/dev/null
	cmake --build build/release -j $(JOBS) --target razuvad razuvad-wheel benchmarks
	./bench/report.sh build/release

# fuzz: builds the libFuzzer targets (clang, ASan + UBSan) in build/fuzz and runs each for
# FUZZ_SECONDS on its seed corpus (fuzz/corpus/NAME) and the kept inputs
# (tests/robustness/corpus/NAME). Targets: the saved-wheel reader, the preferences decoder,
# the preferences load through the file layer, the app's settings file (config.json).
# Any crash, hang or out-of-memory input is copied into tests/robustness/corpus/NAME, where
# the corpus replay test of `make test` runs it from then on, and the target fails naming
# it. Logs: build/fuzz/NAME.log.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := saved_wheel preferences preferences_file config
FUZZ_PACKAGES := clang libclang-rt-14-dev

fuzz: deps
	$(call install-missing,$(FUZZ_PACKAGES))
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DRAZUVAD_FUZZ=ON -DRAZUVAD_WERROR=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	@status=0; for t in $(FUZZ_TARGETS); do \
	  work=build/fuzz/corpus/$$t; art=build/fuzz/artifacts/$$t; keep=tests/robustness/corpus/$$t; \
	  rm -rf $$art; mkdir -p $$work $$art $$keep; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s (log: build/fuzz/$$t.log)"; \
	  ./build/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
	    -dict=fuzz/$${t%_file}.dict -artifact_prefix=$$art/ -print_final_stats=1 \
	    $$work fuzz/corpus/$$t $$keep >build/fuzz/$$t.log 2>&1 || status=1; \
	  grep -E '^#[0-9]+[[:space:]]+DONE' build/fuzz/$$t.log | tail -1; \
	  grep -E '^stat::number_of_executed_units' build/fuzz/$$t.log; \
	  for a in $$art/*; do [ -f "$$a" ] || continue; cp "$$a" $$keep/; \
	    echo "$$t: kept $$keep/$$(basename $$a) (see build/fuzz/$$t.log)"; status=1; done; \
	done; exit $$status

# web: the same app for the browser, in build/web/ (index.html, razuvad.js, .wasm, .data, the
# manifest, icon and offline worker). Installs Emscripten, Debian's chromium and node-acorn
# when missing, builds the libraries from Debian's pinned source packages (tools/web/versions,
# fetched once into build/lib-src) into build/web-deps (tools/build-libs.sh; later runs only
# check them) and links the app with emcc. Emscripten's cache is one for all clones of the
# user, in ~/.cache/razuvad (tools/web/emenv.sh).
# web-run serves build/web on 127.0.0.1:$(WEB_PORT) with tools/web/serve.cjs (node, which
# Emscripten brings), compressible files gzip-compressed, nothing outside build/web; web-test
# runs the browser tests.
WEB_PACKAGES := emscripten node-acorn chromium python3 dpkg-dev
WEB_PORT ?= 8000
WEB_DEPS := $(CURDIR)/build/web-deps

web-deps: deps
	$(call install-missing,$(WEB_PACKAGES),command -v npm >/dev/null || missing="$$missing npm";)
	./tools/build-libs.sh web $(WEB_DEPS) $(JOBS) $(LIB_SRC)

web: web-deps
	. tools/web/emenv.sh; \
	  emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DRAZUVAD_WEB_PREFIX=$(WEB_DEPS)/prefix \
	    -DRAZUVAD_WEB_SITE=$(CURDIR)/build/web >/dev/null && \
	  cmake --build build/web-cmake -j $(JOBS) --target razuvad
	@ls -l build/web | sed -n 's/^[^ ]* *[^ ]* *[^ ]* *[^ ]* *\([0-9]*\) .* \(razuvad\.[a-z]*\)$$/  \2: \1 bytes/p'
	@echo "Serve it with:  make web-run   (or: node tools/web/serve.cjs build/web $(WEB_PORT))"
	@echo "then open       http://127.0.0.1:$(WEB_PORT)/"

web-run: web
	node tools/web/serve.cjs build/web $(WEB_PORT)

# The browser tests (tests/browser, node's test runner): the site in Debian's chromium through
# playwright-core (from npm, into build/web-node), checked against the desktop build's binaries.
# Screenshots land in build/web-test.
build/web-node/installed: tests/browser/package.json
	mkdir -p build/web-node && cp tests/browser/package.json build/web-node/
	cd build/web-node && npm install --no-audit --no-fund --loglevel=error
	touch $@

web-test: deps web build/web-node/installed
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build/test -j $(JOBS) --target razuvad razuvad-wheel
	RAZUVAD_SITE=$(CURDIR)/build/web RAZUVAD_TOOL=$(CURDIR)/build/test/razuvad-wheel \
	  RAZUVAD_BIN=$(CURDIR)/build/test/razuvad RAZUVAD_SHOTS=$(CURDIR)/build/web-test \
	  NODE_PATH=$(CURDIR)/build/web-node/node_modules node --test tests/browser/

clean:
	rm -rf build
