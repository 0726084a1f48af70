#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen's windows under openbox on a student's desktop of the given
# size: the companion at each of its tabs «Pruebas adicionales», «Gráficas»
# and «Período y retícula», and the guide, each opened alone, cover nothing of
# the linear screen (the screen may move sideways for them), are transient for
# it and above it in the window manager's stacking order. The three shortcuts
# show one window, titled by the tab they select; with it open the guide still
# covers nothing of the screen, at 600×440 or more. On 1920×1080 a tab moves
# to a window of its own, covering neither the screen nor the companion, and
# Escape there puts it back.
# Moved by the student, the companion comes back after «Regresar» and «Lineal»
# where it was left, at its tab, above the screen again. A cycle search still
# running when the student quits leaves the program to end at once, with
# status 0.
#
# Usage: child_windows.sh VELMORA_EXECUTABLE WIDTHxHEIGHT
set -uo pipefail

if (($# != 2)); then
    echo "usage: $0 VELMORA_EXECUTABLE WIDTHxHEIGHT" >&2
    exit 2
fi
program=$(realpath "$1")
desktop=$2
screenshot=$PWD/child_windows-$desktop-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo

workdir=$scratch/work
mkdir -m 700 "$workdir"
start_x_server "${desktop}x24"
start_window_manager
start_program "$workdir" "$program"
read -r root_width root_height < <(root_size)

SCREEN=" Lineal."
TESTS="Pruebas adicionales — Lineal"
CHARTS="Gráficas — Lineal"
GUIDE="Guía del estudiante"
LATTICE="Período y retícula — Lineal"

# Whether the rectangles "x y w h" $1 and $2 share a pixel.
overlap() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}

# Fails unless the rectangle $2 (named $1) lies whole on the desktop.
check_on_desktop() {
    local x y w h
    read -r x y w h <<<"$2"
    ((x >= 0 && y >= 0 && x + w <= root_width && y + h <= root_height)) ||
        fail "$1's frame $2 leaves the ${root_width}x$root_height desktop"
}

# The window's id as the window manager's lists write it: 0x1e00007.
hex_id() { printf '0x%x' "$1"; }

# Fails unless the window $2 (named $1) is transient for $screen and above
# it in the window manager's stacking order (bottom to top).
check_above_screen() {
    local name=$1 window=$2 transient stacking position_screen position_window i ids
    transient=$(xprop -id "$window" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [[ $((transient)) == $((screen)) ]] ||
        fail "$name is transient for \"${transient:-nothing}\", not for the screen $(hex_id "$screen")"
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*window id # //p')
    IFS=', ' read -r -a ids <<<"$stacking"
    position_screen=-1 position_window=-1
    for i in "${!ids[@]}"; do
        (($((ids[i])) == screen)) && position_screen=$i
        (($((ids[i])) == window)) && position_window=$i
    done
    ((position_screen >= 0 && position_window > position_screen)) ||
        fail "$name ($(hex_id "$window")) is not above the screen ($(hex_id "$screen")) in the stacking order: $stacking"
}

# Waits for the window captioned $1 to be shown, framed and still; sets $window.
wait_for_window() {
    local caption=$1 action=$2 before
    wait_until 10 eval 'window=$(shown_window_named "$caption")' ||
        fail "after $action, no window \"$caption\" is shown"
    wait_until 5 eval 'xprop -id "$window" _NET_FRAME_EXTENTS | grep -q "="' ||
        fail "\"$caption\" got no frame"
    # Placed once its frame is known: wait until it stays where it is.
    # shellcheck disable=SC2034 # read and set inside the eval
    before=''
    wait_until 5 eval '[[ $(frame_of "$window") == "$before" ]] || { before=$(frame_of "$window"); false; }'
    sleep 0.2
}

# Opens the window captioned $1 with the key $2 from the screen and checks
# that it covers nothing of the screen; sets $window.
open_alone() {
    local caption=$1 key=$2 frame screen_frame
    xdotool windowactivate --sync "$screen" 2>/dev/null
    xdotool key "$key"
    wait_for_window "$caption" "$key on \"$SCREEN\""
    frame=$(frame_of "$window")
    screen_frame=$(frame_of "$screen")
    check_on_desktop "\"$caption\"" "$frame"
    check_on_desktop "the screen" "$screen_frame"
    ! overlap "$frame" "$screen_frame" ||
        fail "\"$caption\" at $frame covers the screen at $screen_frame on ${root_width}x$root_height"
    check_above_screen "\"$caption\"" "$window"
}

close_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key Escape
    wait_until 5 eval '! shown_window_named "$2" >/dev/null' || fail "Escape left \"$2\" open"
}

open_linear_screen
type_into 7 "${LINEAR_SEED[@]}"
type_into 5 "${LINEAR_A[@]}"
type_into 3 "${LINEAR_C[@]}"
type_into 16 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"

# --- Each window alone.
for pair in "$TESTS|ctrl+p" "$CHARTS|ctrl+g" "$LATTICE|ctrl+r" "$GUIDE|F1"; do
    open_alone "${pair%|*}" "${pair#*|}"
    close_window "$window" "${pair%|*}"
done

# --- One window for the three views: each shortcut selects its tab and the title follows.
open_alone "$TESTS" ctrl+p
companion=$window
for pair in "$CHARTS|ctrl+g" "$LATTICE|ctrl+r"; do
    xdotool windowactivate --sync "$screen" 2>/dev/null
    xdotool key "${pair#*|}"
    wait_for_window "${pair%|*}" "${pair#*|} with the companion open"
    ((window == companion)) || fail "${pair#*|} showed another window ($(hex_id "$window")), not the companion"
    check_above_screen "\"${pair%|*}\"" "$window"
done
for caption in "$TESTS" "$CHARTS"; do
    ! shown_window_named "$caption" >/dev/null || fail "\"$caption\" is still shown beside the companion"
done
screen_frame=$(frame_of "$screen")
! overlap "$(frame_of "$companion")" "$screen_frame" ||
    fail "the companion at $(frame_of "$companion") covers the screen at $screen_frame"

# --- The guide beside the companion: at a readable size, not squeezed beside it.
open_alone "$GUIDE" F1
read -r _ _ guide_width guide_height < <(client_of "$window")
((guide_width >= 600 && guide_height >= 440)) ||
    fail "with the companion open the guide is ${guide_width}x$guide_height, below 600x440"
close_window "$window" "$GUIDE"

# --- Where the desktop holds a second window: «Gráficas» moved out of its tab by the tab's menu.
if ((root_width >= 1920 && root_height >= 1080)); then
    read -r x y _ < <(client_of "$companion")
    xdotool windowactivate --sync "$companion" 2>/dev/null
    # The second tab, «Gráficas», at the companion's top left.
    xdotool mousemove $((x + 180)) $((y + 12)) click 3
    sleep 0.5
    xdotool key Down Return
    wait_for_window "$CHARTS" "«Separar en otra ventana» on the tab \"Gráficas\""
    own=$window
    ((own != companion)) || fail "«Separar en otra ventana» left «Gráficas» in the companion"
    check_above_screen "\"$CHARTS\" in its own window" "$own"
    check_on_desktop "\"$CHARTS\" in its own window" "$(frame_of "$own")"
    for pair in "the screen|$(frame_of "$screen")" "the companion|$(frame_of "$companion")"; do
        ! overlap "$(frame_of "$own")" "${pair#*|}" ||
            fail "\"$CHARTS\" in its own window at $(frame_of "$own") covers ${pair%|*} at ${pair#*|}"
    done
    close_window "$own" "$CHARTS"
    xdotool windowactivate --sync "$screen" 2>/dev/null
    xdotool key ctrl+g
    wait_for_window "$CHARTS" "ctrl+g once «Gráficas» went back to its tab"
    ((window == companion)) || fail "closed, «Gráficas» did not go back to the companion's tab"
    xdotool windowactivate --sync "$screen" 2>/dev/null
    xdotool key ctrl+r
    wait_for_window "$LATTICE" "ctrl+r after «Gráficas» went back"
fi

# --- Moved by the student, it comes back where it was left, at its tab, above the screen.
# Within the desktop: openbox pulls a window that maps partly off it back in.
read -r fx fy fw fh < <(frame_of "$companion")
read -r x y _ < <(client_of "$companion")
# As tall as the desktop on 1366×768, it moves sideways only.
dx=$((fx >= 20 ? -20 : 20)) dy=$((fy >= 15 ? -15 : 15))
((fx + dx + fw <= root_width)) || dx=0
((fy + dy + fh <= root_height)) || dy=0
((dx != 0 || dy != 0)) || fail "no room to move the companion on the desktop"
xdotool windowmove "$companion" $((x + dx)) $((y + dy))
sleep 0.5
left_at=$(client_of "$companion")
click_control "${LINEAR_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \"$SCREEN\" with the companion open"
click_control "${MENU_LINEAL[@]}"
wait_until 10 eval 'shown_window_named "$LATTICE" >/dev/null' || fail "the companion did not come back with the screen"
screen=$(shown_window_named "$SCREEN")
wait_for_window "$LATTICE" "coming back to \"$SCREEN\""
[[ $(client_of "$window") == "$left_at" ]] || fail "the companion came back at $(client_of "$window"), left at $left_at"
check_above_screen "\"$LATTICE\"" "$window"
close_window "$window" "$LATTICE"

# --- Quitting while a long cycle search runs: 5x mod 2³¹ − 1 walks 2·10⁷ steps.
type_into 1 "${LINEAR_SEED[@]}"
type_into 16807 "${LINEAR_A[@]}"
type_into 0 "${LINEAR_C[@]}"
type_into 2147483647 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
leave_from_linear_screen "$title"

echo "PASS: on ${root_width}x$root_height the companion at each tab and the guide cover nothing of the screen, stay above it and come back where they were left"
