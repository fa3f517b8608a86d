# A thin front for the CMake presets.
.PHONY: all play test sanitize check-format format packages clean

SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

all: packages
	cmake --preset release
	cmake --build --preset release

play: packages
	cmake --preset release
	cmake --build --preset release --target molarkit
	build/molarkit

test: all
	ctest --preset release -j $(shell nproc)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(shell nproc)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build
