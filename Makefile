# Thin wrappers over the CMake presets. `make test PRESET=sanitize` picks another one.
PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
FRAMES ?= 20000000
DURATION ?= 600

BUILD := build/$(PRESET)
COMPILE := cmake --build --preset $(PRESET) --parallel $(JOBS)
SOURCES = $(shell find src tools tests benchmarks -name '*.h' -o -name '*.cpp')
need = $(if $(filter installed,$(PACKAGES)),,@tools/scripts/install-packages $(1))

# The other presets borrow the art and audio that the release build has baked.
ifneq ($(PRESET),release)
BORROWED := -DSORVANE_BAKED_IN=$(CURDIR)/build/release
endif

.PHONY: all play test bench measure fuzz fuzz-readers record install format check-style tidy assets configure clean

all: configure
	$(COMPILE)

play: configure
	$(COMPILE) --target sorvane
	$(BUILD)/bin/sorvane

test: all
	ctest --preset $(PRESET) --parallel $(JOBS)

bench: configure
	$(COMPILE) --target sorvane-bench
	$(BUILD)/bin/sorvane-bench

# `make measure LEVELS="Title Level45"`: the share of a core that the game takes in a window without a GPU, with
# the rooms played side by side; the title, Level1 and Level45 by default.
measure: configure
	$(call need,xvfb)
	$(COMPILE) --target sorvane-sim
	tools/scripts/measure-share $(BUILD) $(or $(LEVELS),Title Level1 Level45)

fuzz: configure
	$(COMPILE) --target sorvane-sim
	tools/scripts/fuzz-game $(BUILD) $(JOBS) $(FRAMES)

fuzz-readers:
	$(call need,clang libclang-rt-dev)
	$(MAKE) configure PRESET=fuzzers
	cmake --build --preset fuzzers --parallel $(JOBS) --target fuzzers
	tools/scripts/fuzz-readers $(DURATION)

# `make record LEVELS="Level4 Level5"` looks at those alone.
record: configure
	$(COMPILE) --target sorvane-sim
	tools/scripts/record $(LEVELS)

# Installs what `make` built, as it stands: it builds nothing, so that as root it leaves the build folder alone.
install:
	@test -x $(BUILD)/bin/sorvane || { echo "Nothing is built yet: run make first, then make install." >&2; exit 1; }
	cmake -DSORVANE_BUILD=$(CURDIR)/$(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -P cmake/install.cmake

format:
	$(call need,clang-format)
	@clang-format -i $(SOURCES)

check-style:
	$(call need,clang-format)
	@clang-format --dry-run --Werror $(SOURCES)
	tools/scripts/check-includes

tidy: all
	$(call need,clang-tidy)
	run-clang-tidy -quiet -j $(JOBS) -p $(BUILD) -extra-arg=-Wno-unknown-warning-option '^$(CURDIR)/(src|tools)/'

assets: configure
	$(COMPILE) --target baked_assets sorvane_sprites

configure:
	$(call need)
	$(if $(BORROWED),$(MAKE) assets PRESET=release)
	cmake --preset $(PRESET) $(BORROWED) $(CMAKE_FLAGS)

clean:
	rm -rf build
