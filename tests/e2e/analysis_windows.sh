#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under its own X server and window manager, generates
# on the linear screen, opens «Pruebas adicionales» with Ctrl+P and copies its
# report with Ctrl+C, and holds the clipboard against the report the core
# builds for the same typed values; then generates again with the window open
# and copies again. Ctrl+G shows «Gráficas» in the same window, the screen's
# companion, at its tab, and Ctrl+P there goes back to the tests; «Regresar»
# takes the companion away with the screen, and Escape closes it.
#
# Usage: analysis_windows.sh VELMORA_EXECUTABLE CORE_REFERENCE_EXECUTABLE
set -uo pipefail

# shellcheck source=program_and_reference.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_and_reference.sh"
screenshot=$PWD/analysis_windows-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool xclip xprop xdpyinfo

workdir=$scratch/work
mkdir -m 700 "$workdir"
# Wide enough for a window on each side of the screen.
start_x_server 2560x1440x24
start_window_manager
start_program "$workdir" "$program"

SCREEN=" Lineal."
TESTS="Pruebas adicionales — Lineal"
CHARTS="Gráficas — Lineal"

# The captions of the program's viewable windows, sorted, one per line.
shown_captions() {
    local window
    for window in $(visible_windows); do
        xdotool getwindowname "$window" 2>/dev/null
        echo
    done | sed '/^$/d' | sort
}

# Waits for the windows captioned as the arguments to be exactly the ones
# shown, after the action $1.
wait_for_windows() {
    local action=$1 expected
    shift
    # shellcheck disable=SC2034 # read by the code that wait_until evaluates
    expected=$(printf '%s\n' "$@" | sort)
    wait_until 10 eval '[[ $(shown_captions) == "$expected" ]]' && return 0
    fail "after $action, expected the windows:$(printf ' "%s"' "$@"); shown: $(shown_captions | tr '\n' '|')"
}

# Waits for the window $1 to hold the keyboard focus.
wait_for_focus() {
    local window=$1
    wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]' ||
        fail "the window \"$(xdotool getwindowname "$window")\" did not get the keyboard focus"
}

# Presses Ctrl+C in the window $1 and compares the clipboard with the
# core's report for the linear screen's texts given after it. A report
# copied while the run's cycle is still searched says so on its «Ciclo»
# line; the student would copy again once it is known, and so does this.
copy_and_check_report() {
    local window=$1 what=$2 attempt
    shift 2
    "$reference" report linear Lineal semilla "$1" a "$2" \
        c "$3" m "$4" >"$scratch/report.expected" ||
        fail "core_reference could not build the report"
    for attempt in $(seq 20); do
        printf 'nothing copied yet' >"$scratch/sentinel"
        xclip -selection clipboard -i "$scratch/sentinel" </dev/null >/dev/null 2>&1
        wait_for_focus "$window"
        xdotool key ctrl+c
        wait_until 5 eval '[[ $(clipboard) != "nothing copied yet" ]]' ||
            fail "$what: Ctrl+C put nothing on the clipboard"
        clipboard >"$scratch/report.shown"
        grep -qx $'Ciclo\tcalculando\tcalculando' "$scratch/report.shown" || break
        ((attempt < 20)) || fail "$what: the cycle was still searched 10 s after the run"
        sleep 0.5
    done
    if ! cmp -s "$scratch/report.expected" "$scratch/report.shown"; then
        echo "--- $what: core's report (<) against the clipboard (>):"
        diff "$scratch/report.expected" "$scratch/report.shown" | head -n 20
        fail "$what: the copied report is not the core's"
    fi
}

# --- To the linear screen and a first run: seed 302, a 40, c 13, m 33.
open_linear_screen
linear=$screen
type_into 302 "${LINEAR_SEED[@]}"
type_into 40 "${LINEAR_A[@]}"
type_into 13 "${LINEAR_C[@]}"
type_into 33 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"

# --- Ctrl+P on the screen: the window opens beside it and takes the keys.
xdotool key ctrl+p
wait_for_windows "Ctrl+P on \"$SCREEN\"" "$SCREEN" "$TESTS"
tests=$(shown_window_named "$TESTS")
copy_and_check_report "$tests" "first run" 302 40 13 33
# The report holds the run's true cycle: 30 states from the first.
grep -qx $'Ciclo\t0\t30' "$scratch/report.shown" || fail "the report lacks the line \"Ciclo 0 30\""

# --- A new run while the window is open: the window follows it.
screen=$linear
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
xdotool windowactivate "$tests" 2>/dev/null
wait_for_focus "$tests"
# From a cell of the table, which would copy only that cell for itself.
xdotool mousemove --window "$tests" 120 120 click 1
copy_and_check_report "$tests" "second run, from the table" 7 5 3 16
grep -qx $'Ciclo\t0\t16' "$scratch/report.shown" || fail "the report lacks the line \"Ciclo 0 16\""

# --- Ctrl+G on the screen: the same window at the charts' tab, titled by
# them; Ctrl+P there goes back to the tests.
xdotool windowactivate "$linear" 2>/dev/null
wait_for_focus "$linear"
xdotool key ctrl+g
wait_for_windows "Ctrl+G on \"$SCREEN\"" "$SCREEN" "$CHARTS"
charts=$(shown_window_named "$CHARTS")
[[ $charts == "$tests" ]] || fail "Ctrl+G showed another window ($charts), not the companion ($tests) at its tab"
wait_for_focus "$charts"
xdotool key ctrl+p
wait_for_windows "Ctrl+P in \"$CHARTS\"" "$SCREEN" "$TESTS"

# --- «Regresar» takes the open window away with its screen, and coming
# back brings it again.
screen=$linear
click_control "${LINEAR_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \"$SCREEN\" with \"$TESTS\" open"
click_control "${MENU_LINEAL[@]}"
wait_for_windows "\"Lineal\" on the menu again" "$SCREEN" "$TESTS"
tests=$(shown_window_named "$TESTS")
xdotool windowactivate "$tests" 2>/dev/null
wait_for_focus "$tests"
xdotool key Escape
wait_for_windows "Escape in \"$TESTS\"" "$SCREEN"

# --- Out the way a student leaves: Regresar, Regresar, Salir.
wait_for_screen "$SCREEN" "closing the windows"
leave_from_linear_screen "$title"

echo "PASS: Ctrl+P, Ctrl+C and Ctrl+G on the linear screen: the copied reports are the core's"
