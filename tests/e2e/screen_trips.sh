#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program as a desktop menu starts it (from the filesystem root,
# under a window manager) and makes many trips between the title screen, the
# menu and three method screens. After every switch the X server itself must
# report exactly one of the program's windows as viewable, the expected one
# (wait_for_screen):
# a screen hidden and shown again has to be mapped again, not just believed
# visible. Each screen's frame must first appear centred on the screen and,
# on every return, exactly where it was left, even after the student moved
# it. A seed typed on each method screen must be there on every return, and
# the export must land in the user's documents folder.
#
# Usage: screen_trips.sh VELMORA_EXECUTABLE
set -uo pipefail

if (($# != 1)); then
    echo "usage: $0 VELMORA_EXECUTABLE" >&2
    exit 2
fi
program=$(realpath "$1")
screenshot=$PWD/screen_trips-failure.png # left beside the test's other output

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
require_tools Xvfb openbox xdotool xclip xprop xdpyinfo xwininfo

# A home of its own, without user-dirs.dirs: the documents folder is then
# $HOME/Documents, which does not exist yet.
home=$scratch/home
mkdir -m 700 "$home"
start_x_server 1280x1024x24
start_window_manager
start_program / "$program" HOME="$home" XDG_CONFIG_HOME="$home/.config"

TITLE=Bienvenida
MENU="Generación de Velmora."

# Each method screen: caption, its button on the menu, its seed box and its
# "Regresar" (twips), and the seed typed on the first visit.
declare -A CAPTION=([Form3]=" Lineal." [Form7]="Cuadrados Medios." [Form10]="Blum, Blum y Shub")
declare -A MENU_BUTTON=([Form3]="${MENU_LINEAL[*]}" [Form7]="${MENU_CUADRADOS_MEDIOS[*]}"
                        [Form10]="${MENU_BLUM_BLUM_SHUB[*]}")
declare -A SEED_BOX=([Form3]="${LINEAR_SEED[*]}" [Form7]="${SQUARE_SEED[*]}" [Form10]="${BBS_SEED[*]}")
declare -A RETURN_BUTTON=([Form3]="${LINEAR_RETURN[*]}" [Form7]="${SQUARE_RETURN[*]}"
                          [Form10]="${BBS_RETURN[*]}")
declare -A SEED=([Form3]=7 [Form7]=5735 [Form10]=3)

# On a method screen: types its seed on the first visit, finds it there on
# every later one.
declare -A visited=()
check_seed() {
    local form=$1 move=$2
    # shellcheck disable=SC2086 # the rectangles are four words
    if [[ -z ${visited[$form]:-} ]]; then
        type_into "${SEED[$form]}" ${SEED_BOX[$form]}
        visited[$form]=1
        return
    fi
    # shellcheck disable=SC2086 # the box's place: two words, x and y
    copy_control_text "$scratch/seed" ${SEED_BOX[$form]}
    [[ $(<"$scratch/seed") == "${SEED[$form]}" ]] ||
        fail "${CAPTION[$form]} at move $move holds \"$(<"$scratch/seed")\", typed \"${SEED[$form]}\""
}

# Where each screen's frame was left (left top), and the root's size.
declare -A left_at=()
read -r root_width root_height < <(root_size)

# The frame of the screen $1 just shown: centred the first time (openbox
# reserves no part of the screen, so its centre is the root's), where it was
# left every later time.
check_frame() {
    local name=$1 move=$2 x y width height
    read -r x y width height < <(frame_of "$screen")
    if [[ -z ${left_at[$name]:-} ]]; then
        # Odd sizes cannot be centred to the pixel.
        ((2 * x + width - root_width <= 1 && root_width - 2 * x - width <= 1 &&
            2 * y + height - root_height <= 1 && root_height - 2 * y - height <= 1)) ||
            fail "$name first shows its ${width}x$height frame at $x,$y at move $move, not centred on ${root_width}x$root_height"
    elif [[ "$x $y" != "${left_at[$name]}" ]]; then
        fail "$name shows its frame at $x,$y at move $move, left at ${left_at[$name]}"
    fi
}

# Remembers where the frame of the screen $1 is as it is left.
leave_frame() {
    local x y width height
    read -r x y width height < <(frame_of "$screen")
    left_at[$1]="$x $y"
}

# Moves the shown screen by $1,$2 pixels, as a student dragging it, and
# waits for its frame to have moved.
drag_by() {
    local before x y
    before=$(frame_of "$screen")
    read -r x y _ < <(client_of "$screen")
    xdotool windowmove "$screen" $((x + $1)) $((y + $2))
    wait_until 5 eval '[[ $(frame_of "$screen") != "$before" ]]' ||
        fail "the screen's frame did not move from $before"
    sleep 0.3 # a move still settling
}

# From the screen shown now ($at) to the screen $1, by the button a user
# would press.
at=title
go() {
    local target=$1 move=$((++moves))
    leave_frame "$at"
    # shellcheck disable=SC2086
    case $at:$target in
        title:menu)
            click_control "${TITLE_CONTINUAR[@]}"
            wait_for_screen "$MENU" "move $move, \"Continuar\""
            ;;
        menu:title)
            click_control "${MENU_REGRESAR[@]}"
            wait_for_screen "$TITLE" "move $move, \"Regresar\" on the menu"
            ;;
        menu:Form*)
            click_control ${MENU_BUTTON[$target]}
            wait_for_screen "${CAPTION[$target]}" "move $move, the menu's button for \"${CAPTION[$target]}\""
            check_seed "$target" "$move"
            ;;
        Form*:menu)
            click_control ${RETURN_BUTTON[$at]}
            wait_for_screen "$MENU" "move $move, \"Regresar\" on \"${CAPTION[$at]}\""
            ;;
        *) fail "no button leads from $at to $target" ;;
    esac
    check_frame "$target" "$move"
    at=$target
}

moves=0
wait_for_screen "$TITLE" "the start"
check_frame title 0
# The desktop ties the windows to the menu entry by this (StartupWMClass).
wm_class=$(xprop -id "$screen" WM_CLASS)
[[ $wm_class == *'"velmora", "velmora"' ]] || fail "the windows' $wm_class, expected \"velmora\""
for target in menu Form3 menu title menu Form3 menu Form7 menu Form3 menu Form10 menu title \
    menu Form7 menu Form10 menu title menu Form3; do
    go "$target"
    # Moved by the student now and then: shown again there.
    case $moves in 3 | 8 | 13) drag_by -40 25 ;; esac
done

# Started from the root, the export goes to the documents folder, made for it.
click_control "${LINEAR_EXPORT[@]}"
wait_until 5 eval '[[ $(stat -c %s "$home/Documents/Datos.bdl" 2>/dev/null) == 300 ]]' ||
    fail "no Datos.bdl of 300 bytes in \$HOME/Documents after \"Exportar Datos\""

go menu
go title
click_control "${TITLE_SALIR[@]}"
wait_for_program_end "\"Salir\""

echo "PASS: $moves screen switches, each leaving exactly the expected window viewable, framed where it was left or centred the first time; seeds kept; export in Documents"
