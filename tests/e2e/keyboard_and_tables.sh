#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The linear screen by keyboard, on the real program under its own X server
# and window manager: the parameters typed box to box with Tab, then Tab and
# Enter generate (and export nothing); Ctrl+T writes the table values of
# α = 0.05, read back through the clipboard; F1 opens the guide beside the
# modal screen and Escape closes it.
#
# Usage: keyboard_and_tables.sh VELMORA_EXECUTABLE CORE_REFERENCE_EXECUTABLE
set -uo pipefail

# shellcheck source=program_and_reference.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_and_reference.sh"
screenshot=$PWD/keyboard_and_tables-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool xclip xprop xdpyinfo

workdir=$scratch/work # the program's working directory, where Datos.bdl would go
mkdir -m 700 "$workdir"
start_x_server 1280x1024x24
start_window_manager
start_program "$workdir" "$program"

open_linear_screen

# --- The seed box holds the focus: type, Tab, type, ..., then Tab and Enter.
"$reference" list linear 7 5 3 16 >"$scratch/list.expected" || fail "core_reference failed"
for value in 7 5 3 16; do
    xdotool type --delay 15 "$value"
    xdotool key Tab
done
xdotool key Return
copy_control_text "$scratch/list.shown" "${LINEAR_LIST[@]}"
if ! cmp -s <(tr -d '\r' <"$scratch/list.expected") <(tr -d '\r' <"$scratch/list.shown"); then
    diff <(tr -d '\r' <"$scratch/list.expected") <(tr -d '\r' <"$scratch/list.shown") | head -n 20
    fail "Tab and Enter after the last parameter did not generate the core's list"
fi
[[ -e $workdir/Datos.bdl ]] && fail "Tab and Enter after the last parameter exported Datos.bdl"

# --- Ctrl+T: the table values of α = 0.05 in the four boxes the checks read.
xdotool key ctrl+t
check_box() {
    local what=$1 expected=$2
    shift 2
    copy_control_text "$scratch/box" "$@"
    [[ $(<"$scratch/box") == "$expected" ]] ||
        fail "after Ctrl+T, $what holds \"$(<"$scratch/box")\", expected \"$expected\""
}
check_box "Nivel de Aceptación" 1.959964 "${LINEAR_ACCEPTANCE[@]}"
check_box "Límite Inferior" 31.554916 "${LINEAR_LOWER_LIMIT[@]}"
check_box "Límite Superior" 70.222414 "${LINEAR_UPPER_LIMIT[@]}"
check_box "Chi-Cuadrada Teórica" 16.918978 "${LINEAR_CHI_THEORETICAL[@]}"

# --- F1: the guide beside the modal screen; it takes keys, Escape closes it.
xdotool key F1
wait_until 10 eval 'guide=$(shown_window_named "Guía del estudiante")' || fail "F1 showed no guide window"
wait_until 5 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$guide" ]]' ||
    fail "the guide window did not get the keyboard"
xdotool key Escape
wait_for_screen " Lineal." "Escape in the guide window"

# --- Back out and end the program.
leave_from_linear_screen "$title"

echo "PASS: Tab and Enter generate without exporting; Ctrl+T writes the table values; F1 shows the guide"
