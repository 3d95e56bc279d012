# Octaro: `make run` starts the editor, `make test` runs every test, `make bench` the benchmarks.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := cmake ninja-build g++ clang clang-format libclang-rt-14-dev ccache pkg-config \
            qt6-base-dev qt6-l10n-tools libgl-dev libx11-dev zlib1g-dev libssl-dev \
            googletest libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth x11-apps xdotool twm imagemagick fonts-dejavu-core lua5.4 \
            desktop-file-utils appstream

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: setup configure build run install test test-main test-asan bench clean format format-check

setup:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/octaro

# `make install PREFIX=/usr DESTDIR=/tmp/stage`: only the two programs are built for it
PREFIX  ?= /usr/local
DESTDIR ?=
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target octaro quillet
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

test: format-check test-main test-asan

test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The non-GUI layers again under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang
# so that the script compiler's libFuzzer target runs too. A tree configured for another compiler
# is configured afresh.
test-asan: setup
	@grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' $(ASAN_BUILD)/CMakeCache.txt || rm -rf $(ASAN_BUILD)
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DOCTARO_GUI=OFF -DOCTARO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

SOURCES = find src tests bench tools \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0

format:
	$(SOURCES) | xargs -0 clang-format -i

# every source as the repository's .clang-format lays it out
format-check: setup
	@$(SOURCES) | xargs -0 clang-format --dry-run --Werror
	@echo "format-check: every source is formatted"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
