# Front door: every target installs what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build test run bench package clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/run-app $(BUILD_DIR)

bench: build
	@bash scripts/run-bench $(BUILD_DIR)

# The Debian package, checked from a scratch root.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB >/dev/null
	@bash scripts/check-package $$(ls -t $(BUILD_DIR)/vorlane_*.deb | head -1)

clean:
	rm -rf $(BUILD_DIR)
