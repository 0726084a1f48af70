#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time until the title screen is mapped and until it is first drawn,
# and peak memory, against a minimal window of the same toolkit; the two
# alternate so that the machine's drift hits both alike. Exits 1 when the
# ratio until drawn or the memory's is above its target, 1.05.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
probe=$build/bench/startup_probe
program=$build/app/velmora
baseline=$build/bench/minimal_window
for f in "$probe" "$program" "$baseline"; do
  [ -x "$f" ] || { echo "missing $f: build with ./test.sh or cmake first" >&2; exit 2; }
done

workdir=$(mktemp -d)
xvfb_pid=''
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$workdir"' EXIT
# An X server on a display that it picks itself.
# shellcheck source=../tests/e2e/free_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/free_display.sh"
start_free_x_server 1280x1024x24 "$workdir" >"$workdir/xvfb.why" || { cat "$workdir/xvfb.why" >&2; exit 2; }
# A private runtime directory, as a desktop session provides; without one Qt
# complains on every start.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
# One warm-up run of each, so that both find the fonts and libraries cached.
cd "$workdir"
"$probe" "$program" >/dev/null
"$probe" "$baseline" >/dev/null
for _ in $(seq "$runs"); do
  "$probe" "$program" >>program.times
  "$probe" "$baseline" >>baseline.times
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
column() { cut -d' ' -f"$1" "$2" | median; }
echo "runs: $runs each, alternating"
awk -v pt="$(column 1 program.times)" -v bt="$(column 1 baseline.times)" \
    -v pd="$(column 2 program.times)" -v bd="$(column 2 baseline.times)" \
    -v pm="$(column 3 program.times)" -v bm="$(column 3 baseline.times)" 'BEGIN {
  printf "start-up until mapped (median): program %.1f ms, minimal window %.1f ms, ratio %.2f\n", pt, bt, pt / bt
  printf "start-up until drawn (median): program %.1f ms, minimal window %.1f ms, ratio %.2f\n", pd, bd, pd / bd
  printf "peak memory by then (median): program %d KiB, minimal window %d KiB, ratio %.2f\n", pm, bm, pm / bm
  missed = (pd / bd > 1.05) + (pm / bm > 1.05)
  printf "targets (until drawn, memory: at most 1.05): %s\n", missed ? "missed" : "met"
  exit missed ? 1 : 0
}'
