#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under its own X server and window manager, drives it
# with the mouse and keyboard as a student would, and holds the lists it shows
# and the Datos.bdl it writes against what the core computes for the same
# typed values (and against values worked out by hand).
#
# Usage: drive_program.sh VELMORA_EXECUTABLE CORE_REFERENCE_EXECUTABLE
set -uo pipefail

# shellcheck source=program_and_reference.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_and_reference.sh"
screenshot=$PWD/end_to_end-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool xclip xprop xdpyinfo

workdir=$scratch/work # the program's working directory, where Datos.bdl goes
mkdir -m 700 "$workdir"
start_x_server 1280x1024x24
start_window_manager
start_program "$workdir" "$program"

# Compares the list copied from the screen with the core's; the clipboard
# may carry LF where the list holds CR LF.
check_list() {
    local what=$1 shown=$2 expected=$3
    if ! cmp -s <(tr -d '\r' <"$expected") <(tr -d '\r' <"$shown"); then
        echo "--- $what: core's list (<) against the screen's (>):"
        diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$shown") | head -n 20
        fail "$what: the list on the screen is not the core's"
    fi
}

# Checks line $2 of the copied list $1 against a value worked out by hand.
check_line() {
    local shown=$1 number=$2 line=$3 actual
    actual=$(tr -d '\r' <"$shown" | sed -n "${number}p")
    [[ $actual == "$line" ]] || fail "list line $number is \"$actual\", expected \"$line\""
}

# Clicks the export button and compares Datos.bdl with the core's bytes.
export_and_check() {
    local what=$1 expected=$2
    shift 2
    rm -f "$workdir/Datos.bdl"
    click_control "$@"
    wait_until 5 eval '[[ -f $workdir/Datos.bdl && $(stat -c %s "$workdir/Datos.bdl") -ge 300 ]]' ||
        fail "$what: no Datos.bdl of 300 bytes appeared in the working directory"
    if ! cmp "$expected" "$workdir/Datos.bdl"; then
        echo "--- core's bytes:"
        od -A d -c "$expected" | head -n 12
        echo "--- Datos.bdl:"
        od -A d -c "$workdir/Datos.bdl" | head -n 12
        fail "$what: Datos.bdl is not the core's export"
    fi
}

# Checks record $2 (from 1) of Datos.bdl against bytes worked out by hand.
check_record() {
    local number=$1 expected=$2 actual
    actual=$(od -A n -t x1 -j $((6 * (number - 1))) -N 6 "$workdir/Datos.bdl" | tr -s ' ' | sed 's/^ //')
    [[ $actual == "$expected" ]] || fail "record $number of Datos.bdl is $actual, expected $expected"
}

# --- The title screen: shown first, alone, with the focus on "Continuar".
wait_until 15 eval '[[ $(visible_windows | wc -l) -ge 1 ]]' || fail "the program showed no window"
sleep 0.5 # a second window shown late would be caught here
mapfile -t shown < <(visible_windows)
((${#shown[@]} == 1)) || fail "${#shown[@]} windows shown at start, expected only the title screen"
title=$(xdotool getwindowname "${shown[0]}")
screen=${shown[0]}
xdotool key Return
wait_for_screen "Generación de Velmora." "Return on the title screen (the focus belongs on \"Continuar\")"

# --- The linear screen, Form3: seed 7, a 5, c 3, m 16.
"$reference" list linear 7 5 3 16 >"$scratch/linear-list.expected" || fail "core_reference failed"
"$reference" export linear 7 5 3 16 >"$scratch/linear-export.expected" || fail "core_reference failed"

click_control "${MENU_LINEAL[@]}"
wait_for_screen " Lineal." "\"Lineal\" on the menu"
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
copy_control_text "$scratch/linear-list.shown" "${LINEAR_LIST[@]}"
check_list "Lineal" "$scratch/linear-list.shown" "$scratch/linear-list.expected"
# States 6, 1, 8, ..., 15 over m - 1 = 15.
check_line "$scratch/linear-list.shown" 1 "1   0.4000"
check_line "$scratch/linear-list.shown" 2 "2   0.0667"
check_line "$scratch/linear-list.shown" 3 "3   0.5333"
check_line "$scratch/linear-list.shown" 8 "8   1.0000"
check_line "$scratch/linear-list.shown" 50 "50   0.0667"

export_and_check "Lineal" "$scratch/linear-export.expected" "${LINEAR_EXPORT[@]}"
# Record 8 holds the value 1 (state 15), record 11 the value 0 (state 0).
check_record 8 "20 31 09 20 20 20"
check_record 11 "20 30 09 20 20 20"

click_control "${LINEAR_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \" Lineal.\""

# --- The middle-square screen, Form7: seed 5735.
"$reference" list middle-square 5735 >"$scratch/square-list.expected" || fail "core_reference failed"
"$reference" export middle-square 5735 >"$scratch/square-export.expected" || fail "core_reference failed"

click_control "${MENU_CUADRADOS_MEDIOS[@]}"
wait_for_screen "Cuadrados Medios." "\"Cuadrados Medios\" on the menu"
type_into 5735 "${SQUARE_SEED[@]}"
click_control "${SQUARE_GENERATE[@]}"
copy_control_text "$scratch/square-list.shown" "${SQUARE_LIST[@]}"
check_list "Cuadrados Medios" "$scratch/square-list.shown" "$scratch/square-list.expected"
# 5735^2 = 32,890,225 keeps 8902; 8902^2 = 79,245,604 keeps 2456; and so on.
check_line "$scratch/square-list.shown" 1 "    0.8902"
check_line "$scratch/square-list.shown" 2 "    0.2456"
check_line "$scratch/square-list.shown" 5 "    0.3098"
check_line "$scratch/square-list.shown" 8 "    0.7799"
export_and_check "Cuadrados Medios" "$scratch/square-export.expected" "${SQUARE_EXPORT[@]}"

click_control "${SQUARE_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \"Cuadrados Medios.\""

# --- Back on the linear screen, its list is as it was left.
click_control "${MENU_LINEAL[@]}"
wait_for_screen " Lineal." "\"Lineal\" on the menu, the second time"
copy_control_text "$scratch/linear-list.again" "${LINEAR_LIST[@]}"
check_list "Lineal, shown again" "$scratch/linear-list.again" "$scratch/linear-list.expected"

# --- Regresar twice, then "Salir" ends the program with exit code 0.
leave_from_linear_screen "$title"

echo "PASS: title screen, Lineal and Cuadrados Medios screens: lists and Datos.bdl match the core"
