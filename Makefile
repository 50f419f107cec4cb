# The front-door commands: `make run` and `make test` (README.md), and the
# others below.  Builds use the presets of CMakePresets.json: plain in build/,
# sanitize in build-san/, lint in build-lint/.  Every target that builds first
# checks that the Debian packages are there (tools/setup-deps --check, a
# fraction of a second) and installs them only when some are missing.

JOBS ?= $(shell nproc)
BUILD := build
SAN_BUILD := build-san

.PHONY: all deps have-deps build run test test-plain test-sanitize bench lint \
        install package test-package test-platforms clean

all: build

# Installs every package the builds and tests need (as root, or through sudo).
deps:
	@tools/setup-deps

have-deps:
	@tools/setup-deps --check 2>/dev/null || tools/setup-deps

$(BUILD)/build.ninja: | have-deps
	cmake --preset plain

$(SAN_BUILD)/build.ninja: | have-deps
	cmake --preset sanitize

build: have-deps $(BUILD)/build.ninja
	cmake --build --preset plain -j $(JOBS)

run: build
	@tools/run-kalvio $(BUILD)

# Both builds: the plain one, then ASan + UBSan (clang, with the fuzz targets
# built on libFuzzer and run for a bounded number of inputs).
test: test-plain test-sanitize

test-plain: build
	ctest --preset plain -j $(JOBS)

test-sanitize: have-deps $(SAN_BUILD)/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The benchmarks need Google Benchmark, which a plain configure leaves out.
bench: have-deps
	cmake --preset plain -DKALVIO_BENCH=ON
	cmake --build --preset plain -j $(JOBS)
	@tools/run-benchmarks $(BUILD)

# Formatting, identifier names and file names (tools/lint); needs no build
# but the files moc writes.
lint: have-deps
	@JOBS=$(JOBS) tools/lint

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package kalvio_<version>_<arch>.deb, in the top folder.
package: build
	@rm -f $(BUILD)/kalvio_*.deb kalvio_*.deb
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@cp $(BUILD)/kalvio_*.deb .
	@ls kalvio_*.deb

# Builds the package and checks its contents, control fields, scripts, manual
# pages and lintian.
test-package: package
	@tools/check-package kalvio_*.deb

# The same figures on AArch64 (qemu-user) and Windows (MinGW-w64, wine), and
# the engine's tests with the Boost number type; the cross tools come first.
test-platforms: build
	@tools/setup-deps --cross --check 2>/dev/null || tools/setup-deps --cross
	@tools/test-platforms $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-lint build-release build-platforms kalvio_*.deb
