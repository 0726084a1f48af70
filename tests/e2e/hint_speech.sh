#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears of a hint: on a private session bus with its
# own accessibility bus, a listener (as Orca listens) hears the hint line of
# the linear screen come into view as a notification with the hint's text,
# when the student types 0.95 in «Chi-Cuadrada Teórica», and again with the
# new hint for 0.0537 in «Límite Inferior». With SHOT set, a picture of the
# whole desktop is left there, the hint in view.
#
# Usage: hint_speech.sh VELMORA_EXECUTABLE WIDTHxHEIGHT [SHOT]
set -uo pipefail

if (($# < 2)); then
    echo "usage: $0 VELMORA_EXECUTABLE WIDTHxHEIGHT [SHOT]" >&2
    exit 2
fi
# The session bus of this test alone, and the accessibility bus on it.
if [[ -z ${VELMORA_PRIVATE_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (dbus)"; exit 1; }
    VELMORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$(realpath "$1")
desktop=$2
shot=${3:-}
screenshot=$PWD/hint_speech-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool
# shellcheck source=speech_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/speech_session.sh"
start_speech_session 60

# As when a screen reader runs: Qt speaks to the accessibility bus.
start_program "$workdir" "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
open_linear_screen

CHI_HINT="Chi-Cuadrada Teórica: Parece el nivel 95 %, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para ese nivel, 16.918978"
LIMIT_HINT="Límite Inferior: Parece el límite ya dividido entre 12 (n − 1) = 588: escriba el valor de la tabla sin dividir, 31.554916 (α = 0.05)"
heard() { grep -qxF "showing	$1" "$scratch/heard"; }

type_into "0.95" "${LINEAR_CHI_THEORETICAL[@]}"
wait_until 10 heard "$CHI_HINT" || fail "no notification «$CHI_HINT» was heard; heard: $(cat "$scratch/heard")"
type_into "0.0537" "${LINEAR_LOWER_LIMIT[@]}"
wait_until 10 heard "$LIMIT_HINT" || fail "no notification «$LIMIT_HINT» was heard; heard: $(cat "$scratch/heard")"
if [[ -n $shot ]]; then
    import -window root "$shot" || fail "no picture of the desktop"
fi
type_into "31.554916" "${LINEAR_LOWER_LIMIT[@]}"
type_into "16.918978" "${LINEAR_CHI_THEORETICAL[@]}"
leave_from_linear_screen "$title"
echo "PASS: both hints were heard as notifications"
