#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the student guide (docs/guia.md) from the real
# program: the title screen, the menu, the linear screen after a generation
# and the four checks, the windows «Pruebas adicionales» and «Gráficas» of the
# teaching example, the linear screen with a hint and with results of an
# earlier sequence (each with its note shown), the guide window,
# «Período y retícula» of two linear runs, RANDU and the minimal standard,
# «Desarrollo» of a linear run, «Repetición» of the minimal standard and
# «Practicar» with a wrong answer and its solution. Runs the
# program under an X server and a window manager of its own, drives it with
# xdotool and takes each picture of one of the program's windows alone.
# Builds nothing.
#
# Usage: [SCALE=2] scripts/guide-screenshots.sh BUILD_DIR [OUTPUT_DIR]
#   BUILD_DIR   a build directory that holds app/velmora (./test.sh makes build/)
#   OUTPUT_DIR  where titulo.png, menu.png, lineal.png, pruebas-adicionales.png,
#               graficas.png, avisos.png, gris.png, guia.png, periodo-lineal.png,
#               periodo-sugerencia.png, practicar.png, randu.png,
#               minimo-estandar.png, desarrollo.png and repeticion.png go;
#               docs/img by default
#   SCALE       1 (the guide's pictures) or 2, the program as on a high-DPI
#               screen (QT_SCALE_FACTOR), to look at its pictures there
set -uo pipefail

repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if (($# < 1 || $# > 2)); then
    echo "usage: [SCALE=2] $0 BUILD_DIR [OUTPUT_DIR]" >&2
    exit 2
fi
scale=${SCALE:-1}
if [[ $scale != 1 && $scale != 2 ]]; then
    echo "SCALE is 1 or 2, not \"$scale\"" >&2
    exit 2
fi
program=$(realpath -m "$1")/app/velmora
output=$(realpath -m "${2:-$repository/docs/img}")
if [[ ! -x $program ]]; then
    echo "$program is missing: build first (./test.sh, or cmake and ninja)" >&2
    exit 2
fi
mkdir -p "$output" || exit 2
screenshot=${TMPDIR:-/tmp}/guide-screenshots-failure.png # kept out of the pictures folder

# The end-to-end test's session: X server, window manager, program, clicks.
# shellcheck source=tests/e2e/x_session.sh
source "$repository/tests/e2e/x_session.sh"
require_tools Xvfb openbox xdotool xprop xdpyinfo xwininfo import convert identify

workdir=$scratch/work # where an export would go; the pictures need none
mkdir -m 700 "$workdir"
# Wide enough for each window at its own size beside the screen.
desktop_width=$((1920 * scale)) desktop_height=$((1080 * scale))
start_x_server "${desktop_width}x${desktop_height}x24"
start_window_manager
start_program "$workdir" "$program" QT_SCALE_FACTOR="$scale"

# Writes the client area of $screen, what the program itself draws, to the
# file $1. The frame is left out: it is the window manager's and looks
# different on every desktop. The pointer is moved off the window first, so
# that no control shows the hover look of the last click.
capture() {
    local file=$1
    xdotool mousemove 0 0
    # Give the program time to paint what the last keys and clicks changed.
    sleep 0.5
    capture_window "$screen" "$file"
}

# Writes what the X screen shows where the window $1 is to the file $2,
# whatever stands over it (a tooltip) included: a picture of the window
# alone would leave black what covers it.
capture_window() {
    local window=$1 file=$2 geometry
    geometry=$(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { if (w && h) printf "%dx%d+%d+%d", w, h, x, y }')
    [[ -n $geometry ]] || fail "no geometry for the window $window"
    # No time stamps in the file, so that the same picture gives the same bytes.
    import -display "$DISPLAY" -window root -crop "$geometry" +repage \
        -define png:exclude-chunks=date,time "$file" || fail "import could not write $file"
    echo "$file: $(identify -format '%wx%h' "$file")"
}

# Rests the pointer on the control at $2.. of $screen until its note shows,
# then writes $screen to the file $1.
capture_with_note() {
    local file=$1
    shift
    xdotool mousemove 0 0
    sleep 0.3
    # shellcheck disable=SC2046  # two numbers
    xdotool mousemove --window "$screen" $(control_middle "$@")
    # Arriving is not moving: Qt starts a tooltip's wait on a move inside.
    sleep 0.2
    xdotool mousemove_relative 1 1
    sleep 1.5
    capture_window "$screen" "$file"
}

# --- The title screen, alone at start.
wait_until 15 eval '[[ $(visible_windows | wc -l) -eq 1 ]]' || fail "the program showed no window"
screen=$(visible_windows)
title=$(xdotool getwindowname "$screen")
capture "$output/titulo.png"

# --- The menu: Enter presses "Continuar".
xdotool key Return
wait_for_screen "Generación de Velmora." "Return on the title screen"
capture "$output/menu.png"

# --- The linear screen: seed 7, a 5, c 3, m 16, then the four checks with
# the 95 % values the guide gives.
click_control "${MENU_LINEAL[@]}"
wait_for_screen " Lineal." "\"Lineal\" on the menu"
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
click_control "${LINEAR_PERIOD[@]}"
type_into 1.96 "${LINEAR_ACCEPTANCE[@]}"
click_control "${LINEAR_MEAN_TEST[@]}"
type_into 31.555 "${LINEAR_LOWER_LIMIT[@]}"
type_into 70.222 "${LINEAR_UPPER_LIMIT[@]}"
click_control "${LINEAR_VARIANCE_TEST[@]}"
type_into 16.919 "${LINEAR_CHI_THEORETICAL[@]}"
click_control "${LINEAR_CHI_SQUARE[@]}"
capture "$output/lineal.png"

# --- The teaching example, seed 0, a 1, c 1, m 51, in the two windows of
# the screen: each captured while it is the one in front.
linear=$screen
type_into 0 "${LINEAR_SEED[@]}"
type_into 1 "${LINEAR_A[@]}"
type_into 1 "${LINEAR_C[@]}"
type_into 51 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
for window in "Pruebas adicionales — Lineal:ctrl+p:pruebas-adicionales" "Gráficas — Lineal:ctrl+g:graficas"; do
    IFS=: read -r caption keys file <<<"$window"
    wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$linear" ]]' ||
        fail "the linear screen did not get the keyboard back"
    xdotool key "$keys"
    wait_until 10 eval 'screen=$(shown_window_named "$caption")' || fail "\"$caption\" did not open"
    capture "$output/$file.png"
    xdotool key Escape
    wait_until 10 eval '! shown_window_named "$caption" >/dev/null' || fail "\"$caption\" did not close"
    screen=$linear
done

# --- The same screen against the right edge of the X screen, so that the
# notes, which open to the right of the pointer, are moved back over it.
screen_width=$(xdotool getwindowgeometry "$screen" | awk '/Geometry:/ { split($2, size, "x"); print size[1] }')
xdotool windowmove "$screen" $((desktop_width - screen_width - 20 * scale)) $((80 * scale))
sleep 0.5
# A new seed makes the four results out of date; "0,95" is not read whole.
type_into 8 "${LINEAR_SEED[@]}"
click_control "${LINEAR_GENERATE[@]}"
type_into 0,95 "${LINEAR_ACCEPTANCE[@]}"
capture_with_note "$output/avisos.png" "${LINEAR_ACCEPTANCE[@]}"
capture_with_note "$output/gris.png" "${LINEAR_VARIANCE_RESULT[@]}"

# --- The guide, from F1, beside the screen.
type_into 1.96 "${LINEAR_ACCEPTANCE[@]}"
xdotool key F1
guide=''
wait_until 10 eval 'guide=$(shown_window_named "Guía del estudiante")' || fail "F1 showed no guide window"
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$guide" ]]' ||
    fail "the guide window did not come to the front"
sleep 1
capture_window "$guide" "$output/guia.png"
# Shown inside the guide itself, the picture must be narrower than the window.
convert "$output/guia.png" -resize 75% -define png:exclude-chunks=date,time "$output/guia.png" ||
    fail "convert could not make guia.png smaller"
echo "$output/guia.png: $(identify -format '%wx%h' "$output/guia.png") (three quarters)"
xdotool key Escape
wait_for_screen " Lineal." "Escape in the guide window"

# --- «Período y retícula» (Ctrl+R) of a screen's run $1: waits past
# «Calculando…», presses the keys $3 in it (none: "") and writes it to $2.
capture_period_lattice() {
    local caption=$1 file=$2 keys=$3 from=$screen
    wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$from" ]]' ||
        fail "the screen did not get the keyboard back"
    xdotool key ctrl+r
    wait_until 10 eval 'screen=$(shown_window_named "$caption")' || fail "\"$caption\" did not open"
    # The cycle search of RANDU walks 2·10⁷ steps on its worker.
    sleep 4
    [[ -n $keys ]] && xdotool key "$keys"
    capture "$output/$file"
    xdotool key Escape
    wait_until 10 eval '! shown_window_named "$caption" >/dev/null' || fail "\"$caption\" did not close"
    screen=$from
}

# Lineal 7, 5, 3, 16 (full period) and 7, 4, 3, 16 (why not, and the suggestion).
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
capture_period_lattice "Período y retícula — Lineal" periodo-lineal.png ""
# «Desarrollo» (Ctrl+D) of the same run.
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$linear" ]]' ||
    fail "the linear screen did not get the keyboard back"
xdotool key ctrl+d
wait_until 10 eval 'screen=$(shown_window_named "Desarrollo — Lineal")' || fail "\"Desarrollo\" did not open"
capture "$output/desarrollo.png"
xdotool key Escape
wait_until 10 eval '! shown_window_named "Desarrollo — Lineal" >/dev/null' || fail "\"Desarrollo\" did not close"
screen=$linear
# «Practicar» (Ctrl+K) on the same run: the set of seed 42, the first
# exercise answered wrong, so that the worked solution shows.
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$screen" ]]' ||
    fail "the screen did not get the keyboard back"
from=$screen
xdotool key ctrl+k
wait_until 10 eval 'screen=$(shown_window_named "Practicar — Lineal")' || fail "\"Practicar — Lineal\" did not open"
sleep 1
# The seed box has the focus; Intro there is «Nuevos ejercicios», which gives it to the answer.
xdotool type --delay 15 42
xdotool key Return
sleep 1
xdotool type --delay 15 9
xdotool key Return
sleep 0.5
capture "$output/practicar.png"
xdotool key Escape
wait_until 10 eval '! shown_window_named "Practicar — Lineal" >/dev/null' || fail "\"Practicar\" did not close"
screen=$from
type_into 4 "${LINEAR_A[@]}"
click_control "${LINEAR_GENERATE[@]}"
capture_period_lattice "Período y retícula — Lineal" periodo-sugerencia.png ""

# RANDU seen along its planes, and the minimal standard 16807, 2^31 − 1.
click_control "${LINEAR_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \" Lineal.\""
click_control "${MENU_MULTIPLICATIVO[@]}"
wait_for_screen "Congruencial Multiplicativo." "\"Congruencial Multiplicativo\" on the menu"
type_into 1 "${MULTIPLICATIVE_SEED[@]}"
type_into 65539 "${MULTIPLICATIVE_A[@]}"
type_into 2147483648 "${MULTIPLICATIVE_M[@]}"
click_control "${MULTIPLICATIVE_GENERATE[@]}"
capture_period_lattice "Período y retícula — Congruencial Multiplicativo" randu.png ctrl+e
type_into 16807 "${MULTIPLICATIVE_A[@]}"
type_into 2147483647 "${MULTIPLICATIVE_M[@]}"
click_control "${MULTIPLICATIVE_GENERATE[@]}"
capture_period_lattice "Período y retícula — Congruencial Multiplicativo" minimo-estandar.png ""
# «Repetición» (Ctrl+J) of the minimal standard: from «Repetir», which has
# the focus, back to «Semillas», the blocks of one run, and «Repetir».
multiplicative=$screen
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$multiplicative" ]]' ||
    fail "the multiplicative screen did not get the keyboard back"
xdotool key ctrl+j
caption="Repetición — Congruencial Multiplicativo"
wait_until 10 eval 'screen=$(shown_window_named "$caption")' || fail "\"Repetición\" did not open"
wait_until 10 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$screen" ]]' || fail "\"Repetición\" is not in front"
xdotool key shift+Tab shift+Tab Down Tab Tab space
sleep 2
capture "$output/repeticion.png"
xdotool key Escape
wait_until 10 eval '! shown_window_named "$caption" >/dev/null' || fail "\"Repetición\" did not close"
screen=$multiplicative
click_control "${MULTIPLICATIVE_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \"Congruencial Multiplicativo.\""
click_control "${MENU_LINEAL[@]}"
wait_for_screen " Lineal." "\"Lineal\" on the menu"

# --- Back the way a student leaves: Regresar, Regresar, Salir.
leave_from_linear_screen "$title"
