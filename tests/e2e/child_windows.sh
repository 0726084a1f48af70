#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen's windows under openbox on a student's desktop of the given
# size: «Pruebas adicionales», «Gráficas», «Período y retícula» and the
# guide, each opened alone, cover nothing of the linear screen (the screen
# may move sideways for them), are transient for it and above it in the window manager's stacking
# order; on 1920×1080 both analysis windows together cover nothing either,
# and with both open the guide still covers nothing of the screen, at
# 600×440 or more.
# Moved by the student, they come back after «Regresar» and «Lineal» where
# they were left, above the screen again. A cycle search still running when
# the student quits leaves the program to end at once, with status 0.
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

# --- Both analysis windows at once: on a desktop that holds all three, nothing covered.
open_alone "$TESTS" ctrl+p
tests=$window
xdotool windowactivate --sync "$screen" 2>/dev/null
xdotool key ctrl+g
wait_for_window "$CHARTS" "ctrl+g with \"$TESTS\" open"
charts=$window
check_above_screen "\"$CHARTS\"" "$charts"
check_above_screen "\"$TESTS\"" "$tests"
if ((root_width >= 1920 && root_height >= 1080)); then
    screen_frame=$(frame_of "$screen")
    for pair in "$TESTS|$tests" "$CHARTS|$charts"; do
        frame=$(frame_of "${pair#*|}")
        check_on_desktop "\"${pair%|*}\"" "$frame"
        ! overlap "$frame" "$screen_frame" || fail "with both open, \"${pair%|*}\" at $frame covers the screen at $screen_frame"
    done
    ! overlap "$(frame_of "$tests")" "$(frame_of "$charts")" || fail "the two windows cover each other"
fi

# --- The guide over both: beside the screen at a readable size, not squeezed between them.
open_alone "$GUIDE" F1
read -r _ _ guide_width guide_height < <(client_of "$window")
((guide_width >= 600 && guide_height >= 440)) ||
    fail "with both windows open the guide is ${guide_width}x$guide_height, below 600x440"
close_window "$window" "$GUIDE"

# --- Moved by the student, both come back where they were left, above the screen.
# Within the desktop: openbox pulls a window that maps partly off it back in.
for window in "$tests" "$charts"; do
    read -r fx fy fw fh < <(frame_of "$window")
    read -r x y _ < <(client_of "$window")
    dx=$((fx >= 20 ? -20 : 20)) dy=$((fy >= 15 ? -15 : 15))
    ((fx + dx + fw <= root_width && fy + dy + fh <= root_height)) || dx=0 dy=0
    ((dx != 0)) || fail "no room to move \"$(xdotool getwindowname "$window")\" on the desktop"
    xdotool windowmove "$window" $((x + dx)) $((y + dy))
done
sleep 0.5
declare -A left_at=([$tests]=$(client_of "$tests") [$charts]=$(client_of "$charts"))
click_control "${LINEAR_RETURN[@]}"
wait_for_screen "Generación de Velmora." "\"Regresar\" on \"$SCREEN\" with both windows open"
click_control "${MENU_LINEAL[@]}"
wait_until 10 eval 'shown_window_named "$TESTS" >/dev/null && shown_window_named "$CHARTS" >/dev/null' ||
    fail "the windows did not come back with the screen"
screen=$(shown_window_named "$SCREEN")
for caption in "$TESTS" "$CHARTS"; do
    wait_for_window "$caption" "coming back to \"$SCREEN\""
    expected=${left_at[$([[ $caption == "$TESTS" ]] && echo "$tests" || echo "$charts")]}
    [[ $(client_of "$window") == "$expected" ]] ||
        fail "\"$caption\" came back at $(client_of "$window"), left at $expected"
    check_above_screen "\"$caption\"" "$window"
done
for caption in "$TESTS" "$CHARTS"; do close_window "$(shown_window_named "$caption")" "$caption"; done

# --- Quitting while a long cycle search runs: 5x mod 2³¹ − 1 walks 2·10⁷ steps.
type_into 1 "${LINEAR_SEED[@]}"
type_into 16807 "${LINEAR_A[@]}"
type_into 0 "${LINEAR_C[@]}"
type_into 2147483647 "${LINEAR_M[@]}"
click_control "${LINEAR_GENERATE[@]}"
leave_from_linear_screen "$title"

echo "PASS: on ${root_width}x$root_height each window covers nothing of its screen, stays above it and comes back where it was left"
