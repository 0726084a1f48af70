#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time until the title screen is mapped and until it is first drawn,
# and peak memory, against a minimal window of the same toolkit; the two
# alternate so that the machine's drift hits both alike.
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

display=
for n in $(seq 120 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

workdir=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$workdir"' EXIT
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
}'
