#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt-free core, velmora-lab and their GoogleTest suites to
# WebAssembly with Debian's emscripten into build-wasm/, and runs the suites
# under node.
# The tests labelled "processes" (threads, fork) and "host-files" (what
# emscripten's file system under node does not give) are left out: the
# reasons are in tests/CMakeLists.txt.
#
# Usage: scripts/build-core-wasm.sh [ctest arguments...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-wasm"
jobs=${VELMORA_JOBS:-4}

"$root/scripts/ensure-packages.sh" wasm

# emscripten's optimiser needs acorn, which node does not find where Debian
# installs it.
acorn=$(dpkg -L node-acorn | awk '/\/acorn\/package\.json$/ && !found { print; found = 1 }')
NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

# A prefix for the libraries the core takes from the host: the header-only
# ones as links to their own folders (never the host's /usr/include, whose
# C library headers would hide emscripten's), and GoogleTest compiled from
# Debian's sources.
prefix="$out/prefix"
mkdir -p "$prefix/include"
mkdir -p "$prefix/share/cmake"
for headers in boost fmt CLI nlohmann; do
    ln -sfn "/usr/include/$headers" "$prefix/include/$headers"
done
# Their CMake files find the headers beside themselves, so, linked here,
# in this prefix.
for package in CLI11 nlohmann_json; do
    ln -sfn "/usr/share/cmake/$package" "$prefix/share/cmake/$package"
done

# node ≥ 18 has a global fetch, which the generated loader would use on the
# .wasm's file path; without it the loader reads the file.
emulator="$(command -v node);--no-experimental-fetch"
# Exceptions are thrown and caught in the core (Boost.Math's policies, the
# lattice's move to big integers): on at compile and link time.
compile_flags="-fexceptions"
link_flags="-fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=16777216 -sNODERAWFS=1"

if [[ ! -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]]; then
    emcmake cmake -S /usr/src/googletest -B "$out/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
        -DCMAKE_CXX_FLAGS="$compile_flags"
    cmake --build "$out/googletest" -j "$jobs"
    cmake --install "$out/googletest"
fi

emcmake cmake -S "$root" -B "$out/core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_GUI=OFF -DVELMORA_LAB=ON -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=OFF -DVELMORA_TESTS=ON \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBoost_NO_BOOST_CMAKE=ON \
    -DCMAKE_CXX_FLAGS="$compile_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"
cmake --build "$out/core" -j "$jobs"
cd "$out/core"
ctest -j "$jobs" -LE "processes|host-files" --timeout 900 "$@"
