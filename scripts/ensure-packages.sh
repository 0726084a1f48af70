#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building (and, with "test", testing) the
# program needs. Asks dpkg first so that a machine that has everything starts
# the build at once; apt-get runs only for what is missing.
#
# Usage: scripts/ensure-packages.sh build|test|wasm|web
set -euo pipefail

# Boost.Math gives the distributions, Boost.Multiprecision the spectral
# test's exact integers, fmt (header-only) the numbers' text where the
# standard library cannot write them, CLI11 and nlohmann-json the teacher's command line;
# the SVG module renders the icon's pictures at the build; Qt's Spanish
# translations speak in its own dialogs and menus; DejaVu Sans is the
# proportional face of its menus and dialogs; libxlsxwriter writes
# velmora-lab's workbooks; cpack needs file and dpkg-dev
# (dpkg-shlibdeps, the Depends on the libraries) for the README's Debian
# package after ./run.sh.
build_packages=(cmake ninja-build make g++ qt6-base-dev libgl-dev fonts-liberation2 fonts-dejavu-core
                libboost-math-dev libboost-dev libfmt-dev libcli11-dev nlohmann-json3-dev qt6-svg-dev qt6-translations-l10n
                libxlsxwriter-dev file dpkg-dev)
# xvfb, xdotool, xclip and the window manager drive the real program in the
# end-to-end test; imagemagick takes its screenshots when a test fails;
# libx11-dev and libxdamage-dev build the start-up probe of the benchmarks;
# clang with its runtime builds the fuzz targets; lintian, appstream and
# man-db check the Debian package; librsvg2-bin renders the icon's drawings
# with a second SVG renderer to compare with Qt's;
# mandoc checks the man pages, devscripts' hardening-check the binaries, and
# the shell scripts pass shellcheck; a private session bus (dbus-daemon),
# the accessibility bus (at-spi2-core) and python3-pyatspi hear what a
# screen reader hears of the hints; gnumeric's ssconvert and the locales
# read the tsv forms and the workbook back as a Spanish spreadsheet does;
# the page's tests drive chromium.
test_packages=(googletest libgtest-dev libbenchmark-dev libx11-dev libxdamage-dev xvfb xdotool xclip x11-utils
               openbox desktop-file-utils imagemagick clang libclang-rt-14-dev lintian
               appstream man-db groff-base librsvg2-bin mandoc devscripts shellcheck
               dbus-daemon at-spi2-core python3-pyatspi gnumeric locales chromium)
# The core and its tests in WebAssembly (scripts/build-core-wasm.sh):
# emscripten with binaryen's optimiser, node to run them and acorn for
# emscripten's own JavaScript optimiser, GoogleTest's sources.
wasm_packages=(cmake ninja-build emscripten binaryen nodejs node-acorn googletest
               libboost-math-dev libboost-dev libfmt-dev libcli11-dev nlohmann-json3-dev)
# The page (./web.sh): the module's toolchain, the desktop's font to ship
# beside it, python3 to put the single file together and serve the folder,
# python3-markdown to render the guide into it,
# npm for the browser tests' driver (Debian's, unless a node of another
# origin brought its own, with which Debian's npm conflicts).
web_packages=("${wasm_packages[@]}" fonts-liberation2 python3 python3-markdown)
command -v npm >/dev/null || web_packages+=(npm)

case "${1:-}" in
    build) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
    wasm) wanted=("${wasm_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    *) echo "usage: $0 build|test|wasm|web" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    [[ $status == ii* ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Not root and no sudo: install these packages first: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
