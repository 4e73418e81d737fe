# The front door: each target installs what it lacks and hands over to CMake.

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find $(wildcard src tests bench fuzz) -name '*.h' -o -name '*.cpp')
LINHOST = build/release/bin/linhost

.PHONY: build demo test bench check check-format lint test-asan test-tsan fuzz format install clean
.NOTPARALLEL:

# $(call compile,PRESET[,TARGET])
compile = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2))

build: packages-build
	$(call compile,release,linhost)

demo: build
	@mkdir -p build/demo
	$(LINHOST) simulate --ldf examples/door.ldf --seconds 10 -o build/demo/door.log
	$(LINHOST) convert build/demo/door.log --ldf examples/door.ldf -o build/demo/door.rvf
	$(LINHOST) trace build/demo/door.log --ldf examples/door.ldf --columns time,name,data,slot-delay | head -n 12
	$(LINHOST) stats build/demo/door.log --ldf examples/door.ldf
	$(LINHOST) generate --ldf examples/wiper.ldf --node Wiper -o build/demo/wiper-lin13.xml
	$(LINHOST) generate --ldf examples/climate.ldf --node Blower -o build/demo/blower-lin20.xml
	$(LINHOST) generate --ldf examples/door.ldf --node Window -o build/demo/window-lin21.xml
	$(LINHOST) generate --ldf examples/battery.ldf --node BatterySensor -o build/demo/battery-iso17987.xml
	$(LINHOST) generate --ldf examples/seat.ldf --node SeatHeater -o build/demo/seat-heater-j2602.xml

test: packages-build packages-test
	$(call compile,release)
	ctest --preset release -j $(JOBS)

bench: packages-build packages-bench
	$(call compile,release,linhost bench_lin)
	bench/run build/release

check: check-format lint test-asan test-tsan

check-format: packages-check
	@clang-format-19 --dry-run --Werror $(SOURCES)

# A clean run prints nothing. Without carets, clang leaves out its count of the warnings in other headers, which
# clang-tidy never shows, while findings keep theirs and fail the run; one file a call has no progress lines.
lint: packages-build packages-test packages-check
	@cmake --preset debug --log-level=WARNING >/dev/null
	@find src -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy-19 -p build/debug --quiet \
		--extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics

# The address sanitizer's build takes clang, a second compiler beside the release build's.
test-asan: packages-check
test-asan test-tsan: test-%: packages-build packages-test
	$(call compile,$*)
	ctest --preset $* -j $(JOBS)

fuzz: packages-build packages-check packages-fuzz
	$(call compile,fuzz)
	fuzz/run $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format: packages-check
	@clang-format-19 -i $(SOURCES)

# Copies what make build built; building here would leave root's files in build/ after sudo make install.
install:
	@cmake/install-build build/release "$(PREFIX)"

clean:
	rm -rf build

packages-%:
	@cmake/install-packages $*
