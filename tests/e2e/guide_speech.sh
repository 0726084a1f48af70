#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets of the guide and of a copy, on a private session
# bus with its own accessibility bus: F1 on the linear screen opens the
# guide, whose text a reader (guide_reader.py, as Orca reads with the arrow
# keys) finds on the bus and reads line by line through its Text interface:
# the line at the caret (the method's heading), the first heading's line, a picture's alternative
# text on a line of its own. Then Ctrl+C («Copiar informe») in «Pruebas
# adicionales» shows the copy's confirmation as a notification, which a
# listener (as Orca listens) hears with its text; so does the copy of a
# test's working table, opened by Enter on its row.
#
# Usage: guide_speech.sh VELMORA_EXECUTABLE WIDTHxHEIGHT
set -uo pipefail

if (($# < 2)); then
    echo "usage: $0 VELMORA_EXECUTABLE WIDTHxHEIGHT" >&2
    exit 2
fi
# The session bus of this test alone, and the accessibility bus on it.
if [[ -z ${VELMORA_PRIVATE_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (dbus)"; exit 1; }
    VELMORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$(realpath "$1")
desktop=$2
here=$(dirname "${BASH_SOURCE[0]}")
screenshot=$PWD/guide_speech-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$here/x_session.sh"
require_tools Xvfb openbox xdotool
# shellcheck source=speech_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/speech_session.sh"
start_speech_session 90

# As when a screen reader runs: Qt speaks to the accessibility bus.
start_program "$workdir" "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
open_linear_screen
linear=$screen

# --- The guide, line by line.
FIRST_HEADING="Guía para estudiantes"
HEADING="Los métodos"
PICTURE="Pantalla de título"
xdotool key F1
wait_until 10 eval 'guide=$(shown_window_named "Guía del estudiante")' || fail "F1 showed no guide window"
"$python" "$here/guide_reader.py" 20 "$FIRST_HEADING" "$FIRST_HEADING" "$HEADING" "$PICTURE" \
    >"$scratch/read" 2>"$scratch/reader.log" ||
    fail "the guide could not be read on the accessibility bus: $(<"$scratch/reader.log")"
read_line() { grep -qxF "line	$1" "$scratch/read"; }
for line in "$FIRST_HEADING" "$HEADING" "$PICTURE"; do
    read_line "$line" || fail "the guide's line «$line» was not read as a line of its own; read: $(cat "$scratch/read")"
done
characters=$(sed -n 's/^characters\t//p' "$scratch/read")
((characters > 10000)) || fail "the guide's text on the bus has only ${characters:-no} characters"
# F1 on a method screen puts the caret on that method's heading.
grep -qxF "caret	Lineal" "$scratch/read" || fail "the guide's caret is not on the line «Lineal»; read: $(cat "$scratch/read")"
echo "read: $(tr '\n' '|' <"$scratch/read")"

# --- «Copiar informe» in «Pruebas adicionales», heard.
xdotool key Escape
screen=$linear
xdotool windowactivate "$linear" 2>/dev/null
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
xdotool key ctrl+p
wait_until 10 eval 'tests=$(shown_window_named "Pruebas adicionales — Lineal")' || fail "Ctrl+P showed no «Pruebas adicionales»"
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$tests" ]]' ||
    fail "«Pruebas adicionales» did not get the keyboard focus"
xdotool key ctrl+c
COPIED='^showing	Informe copiado: [0-9]+ líneas, (punto|coma) decimal$'
wait_until 10 eval 'grep -qE "$COPIED" "$scratch/heard"' ||
    fail "no notification «Informe copiado: …» was heard; heard: $(cat "$scratch/heard")"
echo "heard: $(grep -E "$COPIED" "$scratch/heard")"

# --- Tab to the table of tests, Enter on its first row: the working table of
# «Medias» opens in front, and its copy is heard too.
xdotool key Tab Return
wait_until 10 eval 'working=$(shown_window_named "Desarrollo de Medias — Lineal")' ||
    fail "Enter on the first row showed no «Desarrollo de Medias — Lineal»"
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$working" ]]' ||
    fail "«Desarrollo de Medias — Lineal» did not get the keyboard focus"
xdotool key ctrl+c
WORKING_COPIED='^showing	Desarrollo copiado: [0-9]+ líneas, (punto|coma) decimal$'
wait_until 10 eval 'grep -qE "$WORKING_COPIED" "$scratch/heard"' ||
    fail "no notification «Desarrollo copiado: …» was heard; heard: $(cat "$scratch/heard")"
echo "heard: $(grep -E "$WORKING_COPIED" "$scratch/heard")"
echo "PASS: the guide was read line by line and both copies were heard"
