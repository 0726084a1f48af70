#!/usr/bin/env bash
# Start-up time until the title screen is mapped, and peak memory, against a
# minimal window of the same toolkit; the two alternate so that the machine's
# drift hits both alike. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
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
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

workdir=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$workdir"' EXIT
# One warm-up run of each, so that both find the fonts and libraries cached.
cd "$workdir"
"$probe" "$program" >/dev/null
"$probe" "$baseline" >/dev/null
for _ in $(seq "$runs"); do
  "$probe" "$program" >>program
  "$probe" "$baseline" >>baseline
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
pt=$(cut -d' ' -f1 program | median)
bt=$(cut -d' ' -f1 baseline | median)
pm=$(cut -d' ' -f2 program | median)
bm=$(cut -d' ' -f2 baseline | median)
echo "runs: $runs each, alternating"
awk -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
  printf "start-up until mapped (median): program %.1f ms, minimal window %.1f ms, ratio %.2f\n", pt, bt, pt / bt
  printf "peak memory (median): program %d KiB, minimal window %d KiB, ratio %.2f\n", pm, bm, pm / bm
}'
