#!/usr/bin/env bash
# Builds everything and runs every test: the full build in build/, then the
# core again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/. Exits non-zero if any step fails; the second build runs
# even when the first one failed, so one run reports both.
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

if ((${#failed[@]} > 0)); then
    echo "=== FAILED in: ${failed[*]}"
    exit 1
fi
