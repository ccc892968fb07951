# Thin wrappers over the CMake presets. `make test PRESET=sanitize` picks another one.
PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
PREFIX ?= /usr/local
CMAKE_FLAGS ?=

BUILD := build/$(PRESET)
COMPILE := cmake --build --preset $(PRESET) --parallel $(JOBS)
SOURCES = $(shell find src tools tests benchmarks -name '*.h' -o -name '*.cpp')
need = $(if $(filter installed,$(PACKAGES)),,@tools/scripts/install-packages $(1))

.PHONY: all play test bench record install format check-style tidy configure clean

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

# `make record LEVELS="Level4 Level5"` looks at those alone.
record: configure
	$(COMPILE) --target sorvane-sim
	tools/scripts/record $(LEVELS)

install: configure
	$(COMPILE) --target sorvane
	cmake --install $(BUILD) --prefix $(PREFIX)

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

configure:
	$(call need)
	cmake --preset $(PRESET) $(CMAKE_FLAGS)

clean:
	rm -rf build
