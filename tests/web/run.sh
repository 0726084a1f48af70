#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's tests in headless Chromium: builds the page (./web.sh
# --solo-construir), the native programs its answers are compared with
# (velmora-lab and velmora-web-call, in build-web/native/), installs the
# test driver from web/package-lock.json, and runs tests/web/page.test.mjs;
# then makes the page's Debian package and checks it (check_package.sh).
#
# Usage: tests/web/run.sh [node --test options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${VELMORA_JOBS:-4}
native="$root/build-web/native"

"$root/web.sh" --solo-construir
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_GUI=OFF \
    -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=OFF >/dev/null
cmake --build "$native" -j "$jobs" --target velmora-lab velmora-web-call

# playwright-core drives the system's chromium: it downloads no browser.
(cd "$root/web" && npm ci --no-fund --no-audit --loglevel=error)

VELMORA_WEB_BUILD="$root/build-web" VELMORA_LAB="$native/lab/velmora-lab" \
    VELMORA_WEB_CALL="$native/web/velmora-web-call" \
    node --test "$@" "$root/tests/web/page.test.mjs"
"$root/tests/web/check_package.sh" "$root/build-web"
