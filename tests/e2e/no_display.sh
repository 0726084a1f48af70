#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program without a graphical session: it must say so in one
# Spanish line naming what is missing and end with status 1, never abort.
# With an explicit platform that needs no display it must start as usual,
# and create nothing. --version and --help answer without a display; any
# other argument is refused with status 2.
#
# Usage: no_display.sh VELMORA_EXECUTABLE VERSION
set -uo pipefail

if (($# != 2)); then
    echo "usage: $0 VELMORA_EXECUTABLE VERSION" >&2
    exit 2
fi
program=$(realpath "$1")
version=$2
scratch=$(mktemp -d /tmp/velmora-no-display.XXXXXX)
program_pid=''
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0

# Runs the program with the environment changes $2... and no session
# variables but those; expects status 1 and exactly the line $1.
expect_refusal() {
    local line=$1 status output
    shift
    output=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$@" timeout 10 "$program" 2>&1 </dev/null)
    status=$?
    if ((status != 1)) || [[ $output != "$line" ]]; then
        echo "FAIL with ${*:-no session variables}: status $status, expected 1; output:"
        printf '%s\n' "$output" | sed 's/^/    /'
        echo "  expected exactly:"
        echo "    $line"
        ((failures++))
    else
        echo "ok: ${*:-no session variables}: $line"
    fi
}

expect_refusal "velmora necesita una sesión gráfica: falta la variable DISPLAY (o WAYLAND_DISPLAY)."
# Set but empty is as good as missing.
expect_refusal "velmora necesita una sesión gráfica: falta la variable DISPLAY (o WAYLAND_DISPLAY)." \
    DISPLAY= WAYLAND_DISPLAY=
# A display that no server serves: the socket path is in a folder of our own.
expect_refusal "velmora necesita una sesión gráfica: no se pudo abrir la pantalla «unix:$scratch/none» de la variable DISPLAY." \
    DISPLAY="unix:$scratch/none"
expect_refusal "velmora necesita una sesión gráfica: no se pudo abrir la pantalla «velmora-none» de la variable WAYLAND_DISPLAY, y falta la variable DISPLAY." \
    WAYLAND_DISPLAY=velmora-none
expect_refusal "velmora necesita una sesión gráfica: no se pudo iniciar la plataforma «ninguna» que pide QT_QPA_PLATFORM." \
    QT_QPA_PLATFORM=ninguna

# Runs the program with the arguments $3... and no session; expects status
# $1 and its first output line (standard output and error together) $2.
expect_answer() {
    local status=$1 line=$2 output got
    shift 2
    output=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch" \
        timeout 10 "$program" "$@" 2>&1 </dev/null)
    got=$?
    if ((got != status)) || [[ ${output%%$'\n'*} != "$line" ]]; then
        echo "FAIL with $*: status $got, expected $status; output:"
        printf '%s\n' "$output" | sed 's/^/    /'
        ((failures++))
    else
        echo "ok: $*: ${output%%$'\n'*}"
    fi
}

expect_answer 0 "velmora $version" --version
expect_answer 0 "Uso: velmora [--version | --help]" --help
expect_answer 2 "velmora: argumento desconocido «--pantalla»; velmora no lee argumentos salvo --version y --help" \
    --pantalla
expect_answer 2 "velmora: argumento desconocido «Datos.bdl»; velmora no lee argumentos salvo --version y --help" \
    Datos.bdl

# An explicit platform without a display still starts and keeps running;
# started at the root, where it cannot export, it makes no folder until an
# export needs one.
(cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$program" >"$scratch/offscreen.log" 2>&1 </dev/null) &
program_pid=$!
sleep 2
if kill -0 "$program_pid" 2>/dev/null; then
    echo "ok: QT_QPA_PLATFORM=offscreen without a display: still running after 2 s"
    if [[ -e $scratch/Documents ]]; then
        echo "FAIL: the start-up made $scratch/Documents"
        ((failures++))
    fi
else
    wait "$program_pid"
    echo "FAIL: with QT_QPA_PLATFORM=offscreen the program ended with status $?; output:"
    sed 's/^/    /' "$scratch/offscreen.log"
    ((failures++))
fi

((failures == 0)) && echo "PASS: no display, one Spanish line and status 1; offscreen starts"
((failures == 0))
