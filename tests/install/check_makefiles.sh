#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build with CMake's default generator, Unix Makefiles, which makes no
# folder by itself: a fresh configure with no generator named builds every
# file that the install rules copy besides the programs (the man pages, the
# changelog, the icon's pictures), each in a folder the build made.
# The programs' sources are the same under either generator: they are not
# built twice. The configure names a distributor (reserved .invalid
# addresses): the package's fields and the copyright follow the cache
# variables.
#
# Usage: check_makefiles.sh SOURCE_DIR
set -uo pipefail
if (($# != 1)); then
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
fi
source=$1
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools cmake make gzip identify
scratch=$(mktemp -d /tmp/velmora-makefiles.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build

# As a packager types it: no generator, no options but what a test must
# leave out and the distributor's own.
maintainer="Ana Pérez <ana@velmora.invalid>" homepage=https://velmora.invalid/
env -u CMAKE_GENERATOR cmake -S "$source" -B "$build" -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    "-DVELMORA_MAINTAINER=$maintainer" "-DVELMORA_HOMEPAGE=$homepage" \
    >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    fail "cmake cannot configure with the default generator"
}
[[ -f $build/Makefile ]] || fail "the default generator wrote no Makefile"
cmake --build "$build" --target velmora_install_files -j "$(nproc)" >"$scratch/build.log" 2>&1 || {
    cat "$scratch/build.log"
    fail "make cannot build the installed files"
}
for page in app/man/velmora.1.gz lab/man/velmora-lab.1.gz; do
    gzip -t "$build/$page" 2>/dev/null || fail "make built no $page"
done
changelog=doc/changelog.gz
gzip -dc "$build/$changelog" 2>/dev/null | grep -q '^velmora (' || fail "make built no $changelog"
gzip -dc "$build/$changelog" | grep -qF -- " -- $maintainer  " ||
    fail "$changelog is not signed by the maintainer given"
{ grep -qxF "Upstream-Contact: $maintainer" "$build/doc/copyright" &&
    grep -qxF "Source: $homepage" "$build/doc/copyright"; } ||
    fail "the copyright does not name the maintainer and the homepage given"
for variable in "CPACK_DEBIAN_PACKAGE_MAINTAINER \"$maintainer\"" "CPACK_DEBIAN_PACKAGE_HOMEPAGE \"$homepage\""; do
    grep -qF "set($variable)" "$build/CPackConfig.cmake" || fail "the packages' settings lack $variable"
done
count=0
while read -r size; do
    picture=$build/icons/hicolor/${size}x$size/apps/velmora.png
    [[ $(identify -format '%m %wx%h' "$picture" 2>&1) == "PNG ${size}x$size" ]] ||
        fail "make built no ${size}x$size icon picture"
    ((count++))
done < <(sed -n 's/^VELMORA_ICON_SIZES:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' '\n')
((count > 0)) || fail "the build names no icon size"
echo "PASS: Unix Makefiles built the man pages, the changelog and the icon at $count sizes; the distributor's maintainer and homepage reach the packages' settings and the copyright"
