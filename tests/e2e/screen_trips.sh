#!/usr/bin/env bash
# Runs the real program as a desktop menu starts it (from the filesystem root,
# under a window manager) and makes many trips between the title screen, the
# menu and three method screens. After every switch the X server itself must
# report exactly one of the program's windows as viewable, the expected one
# (wait_for_screen):
# a screen hidden and shown again has to be mapped again, not just believed
# visible. A seed typed on each method screen must be there on every return,
# and the export must land in the user's documents folder.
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
# shellcheck source=control_positions.sh
source "$(dirname "${BASH_SOURCE[0]}")/control_positions.sh"
require_tools Xvfb openbox xdotool xclip xprop xdpyinfo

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
    copy_control_text "$scratch/seed" ${SEED_BOX[$form]}
    [[ $(<"$scratch/seed") == "${SEED[$form]}" ]] ||
        fail "${CAPTION[$form]} at move $move holds \"$(<"$scratch/seed")\", typed \"${SEED[$form]}\""
}

# From the screen shown now ($at) to the screen $1, by the button a user
# would press.
at=title
go() {
    local target=$1 move=$((++moves))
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
    at=$target
}

moves=0
wait_for_screen "$TITLE" "the start"
# The desktop ties the windows to the menu entry by this (StartupWMClass).
wm_class=$(xprop -id "$screen" WM_CLASS)
[[ $wm_class == *'"velmora", "velmora"' ]] || fail "the windows' $wm_class, expected \"velmora\""
for target in menu Form3 menu title menu Form3 menu Form7 menu Form3 menu Form10 menu title \
    menu Form7 menu Form10 menu title menu Form3; do
    go "$target"
done

# Started from the root, the export goes to the documents folder, made for it.
click_control "${LINEAR_EXPORT[@]}"
wait_until 5 eval '[[ $(stat -c %s "$home/Documents/Datos.bdl" 2>/dev/null) == 300 ]]' ||
    fail "no Datos.bdl of 300 bytes in \$HOME/Documents after \"Exportar Datos\""

go menu
go title
click_control "${TITLE_SALIR[@]}"
wait_for_program_end "\"Salir\""

echo "PASS: $moves screen switches, each leaving exactly the expected window viewable; seeds kept; export in Documents"
