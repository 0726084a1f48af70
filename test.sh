#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the full build in build/, then the
# core again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/, then the fuzz targets with clang in build-fuzz/, each run
# for a few seconds. Exits non-zero if any step fails; every build runs even
# when an earlier one failed, so one run reports them all.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=$(nproc)

"$root/scripts/ensure-packages.sh" test || exit 1

failed=()

# Configures, builds and tests one build directory; the rest of the
# arguments are CMake options.
build_and_test() {
    local dir=$1
    shift
    echo "=== $dir: configure, build, test"
    cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON "$@" &&
        cmake --build "$root/$dir" -j "$jobs" &&
        ctest --test-dir "$root/$dir" --output-on-failure --no-tests=error -j "$jobs" ||
        failed+=("$dir")
}

build_and_test build -DVELMORA_GUI=ON -DVELMORA_SANITIZE=OFF -DVELMORA_BENCH=ON
build_and_test build-sanitize -DVELMORA_GUI=OFF -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
# Only the fuzz targets: the unit tests ran in the two builds above.
build_and_test build-fuzz -DVELMORA_GUI=OFF -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    -DVELMORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++

if ((${#failed[@]} > 0)); then
    echo "=== FAILED in: ${failed[*]}"
    exit 1
fi
