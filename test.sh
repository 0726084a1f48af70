#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test, each way the program is built:
#   scripts      shellcheck on every shell script of the repository;
#   run.sh       ./run.sh's build of the program alone in build/, then the
#                README's «Paquete Debian» section as written;
#   build        GCC, everything, with the tests and benchmarks, in build/
#                (its tests include the install, the Debian packages and a
#                Unix Makefiles build of the installed files);
#   build-clang  clang with AddressSanitizer and UndefinedBehaviorSanitizer:
#                the program, its tests and the fuzz targets, each fuzz target
#                run for a few seconds;
#   make-clang   cmake's default generator (Unix Makefiles) with clang 14:
#                everything built, then its Debian packages checked and
#                made reproducibly;
#   wasm         the Qt-free core, velmora-lab and their tests built with
#                emscripten into build-wasm/, the tests run under node, then
#                velmora-lab.js against build/'s velmora-lab on every golden
#                case (tests/wasm/compare_lab.py);
#   web          the page (./web.sh --solo-construir) and its tests in
#                headless Chromium (tests/web/run.sh).
# Exits non-zero if any step fails; every step runs even when an earlier one
# failed, so one run reports them all. Ends with each step's wall time.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=$(nproc)

"$root/scripts/ensure-packages.sh" test || exit 1

failed=()
timings=()

# Runs the step named $1, the command after it, and notes its wall time.
step() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
    timings+=("$name: $((SECONDS - start)) s")
}

check_scripts() {
    local scripts
    mapfile -t scripts < <(cd "$root" && {
        git ls-files '*.sh' 2>/dev/null || find . -name '*.sh' -not -path './build*'
    })
    (cd "$root" && shellcheck "${scripts[@]}" .ci/run data/velmora-lab.bash-completion)
}

# run.sh as a user starts it, without a display: it builds the program,
# then says there is nothing to show it on.
run_script_then_readme() {
    local said
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/run.sh" 2>&1)
    grep -q "No hay pantalla gráfica" <<<"$said" || {
        echo "$said"
        echo "run.sh did not build the program and stop for want of a display"
        return 1
    }
    bash "$root/tests/install/check_readme_package.sh" "$root"
}

# Configures, builds and tests one build directory; the rest of the
# arguments are CMake options. Tests whose names match $skip_tests, when it
# is set, are left out. The names of the tests that failed are kept for the
# end of the output, where a reader of the last lines sees them.
failed_tests=()
build_and_test() {
    local dir=$1
    shift
    local exclude=()
    [[ -n ${skip_tests:-} ]] && exclude=(-E "$skip_tests")
    cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON "$@" &&
        cmake --build "$root/$dir" -j "$jobs" || return 1
    ctest --test-dir "$root/$dir" --output-on-failure --no-tests=error -j "$jobs" "${exclude[@]}" && return 0
    local failures=$root/$dir/Testing/Temporary/LastTestsFailed.log
    [[ -f $failures ]] && mapfile -t -O "${#failed_tests[@]}" failed_tests < <(sed "s|^|$dir: test |" "$failures")
    return 1
}

step scripts check_scripts
step run.sh run_script_then_readme
step build build_and_test build -DVELMORA_GUI=ON -DVELMORA_FUZZ=OFF -DVELMORA_BENCH=ON
step web "$root/tests/web/run.sh"
# The fuzz build's sanitizers cover the tests as well. LeakSanitizer leaves
# out what a system library keeps until exit. The exhaustive period and
# lattice sweeps, and the portable number texts against the standard
# library's on a million random doubles, run only in the GCC build: they
# repeat the same few functions millions of times, which the sanitizers slow
# thirtyfold (eight and seven minutes) without reaching any code the other
# tests do not.
skip_tests='^(PeriodTheoryExhaustive|SpectralTest\.EqualsBruteForce|PortableAgainstTheStandard\.AgreesOnAMillion)' \
LSAN_OPTIONS=suppressions=$root/.ci/lsan-suppressions.txt \
    step build-clang build_and_test build-clang -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_GUI=ON \
    -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF

# As a packager builds without naming a generator: cmake's default, Unix
# Makefiles, here with clang 14; its packages, checked and made twice from
# folders of two lengths, must come out as the GCC build's do.
make_clang_packages() {
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-make-clang" -DVELMORA_TESTS=ON >/dev/null &&
        cmake --build "$root/build-make-clang" -j "$jobs" >/dev/null || return 1
    ctest --test-dir "$root/build-make-clang" --output-on-failure --no-tests=error -L package
}
step make-clang make_clang_packages

# The WebAssembly build's suites, then its velmora-lab byte for byte against
# the GCC build's; the table runs even when a suite failed.
wasm_core_and_lab_table() {
    local status=0
    "$root/scripts/build-core-wasm.sh" || status=1
    python3 "$root/tests/wasm/compare_lab.py" --native "$root/build/lab/velmora-lab" \
        --wasm "$root/build-wasm/core/lab/velmora-lab.js" || status=1
    return "$status"
}
step wasm wasm_core_and_lab_table

echo "=== where the time went"
printf '%s\n' "${timings[@]}"
times
if ((${#failed[@]} > 0)); then
    ((${#failed_tests[@]} == 0)) || printf '%s\n' "${failed_tests[@]}"
    echo "=== FAILED in: ${failed[*]}"
    exit 1
fi
