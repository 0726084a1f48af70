#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it. It writes Datos.bdl into the directory
# that run.sh is started from. The build's own lines go to build/run.log: a
# student sees one line while it builds, and its last lines if it fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/ensure-packages.sh" build
mkdir -p "$root/build"
log=$root/build/run.log
echo "Construyendo velmora (la primera vez tarda unos minutos; el detalle queda en build/run.log)…"
# The tests need packages that running does not, so this build leaves them out.
if ! {
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELMORA_GUI=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF &&
        cmake --build "$root/build" --target velmora -j "$(nproc)"
} >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "La construcción falló; el detalle completo está en $log." >&2
    exit 1
fi

program=$(find "$root/build" -name velmora -type f -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1)
if [[ -z $program ]]; then
    echo "La construcción no dio el programa velmora; el detalle está en $log." >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "No hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY) donde mostrar el programa." >&2
    exit 1
fi
# Qt keeps a few files of the session there, and warns on every start
# when a session without a login manager has none: a private folder of
# this start, removed when the program ends.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    "$program"
else
    exec "$program"
fi
