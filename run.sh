#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it. It writes Datos.bdl into the directory
# that run.sh is started from.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/ensure-packages.sh" build
# The tests need packages that running does not, so this build leaves them out.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_GUI=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$root/build" --target velmora -j "$(nproc)"

program=$(find "$root/build" -name velmora -type f -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1)
if [[ -z $program ]]; then
    echo "The build produced no velmora executable." >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "No graphical display (DISPLAY or WAYLAND_DISPLAY) to show the program on." >&2
    exit 1
fi
exec "$program"
