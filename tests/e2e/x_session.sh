# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: an X server and a window manager of the
# script's own, the real program started under them, and the moves a user
# makes on its screens. The sourcing script sets $screenshot (where a failure
# leaves a picture of the screen) before it sources this file, and may set
# $scale, the program's QT_SCALE_FACTOR (1 unless set), which the clicks
# follow.
#
# Provides: $scratch (a temporary folder, removed at exit), fail,
# wait_until, require_tools, start_x_server, start_window_manager,
# root_size, client_of, frame_of, start_program, wait_for_program_end,
# visible_windows, only_screen_named, wait_for_screen ($screen),
# control_middle, click_control, type_into, clipboard, copy_control_text,
# shown_window_named, open_linear_screen ($title), leave_from_linear_screen;
# and the controls' places of control_positions.sh.

# shellcheck source=control_positions.sh
source "$(dirname "${BASH_SOURCE[0]}")/control_positions.sh"

scratch=$(mktemp -d /tmp/velmora-e2e.XXXXXX)
mkdir -m 700 "$scratch/runtime"
xvfb_pid='' wm_pid='' program_pid=''
rm -f "${screenshot:?the sourcing script sets it}"

main_shell=$BASHPID
cleanup() {
    # Subshells inherit the traps; only this shell owns what is cleaned up.
    ((BASHPID == main_shell)) || return 0
    local pid
    for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null
    done
    for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n $pid ]] && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    if [[ -n ${DISPLAY:-} ]] && command -v import >/dev/null &&
        import -display "$DISPLAY" -window root "$screenshot" 2>/dev/null; then
        echo "Screenshot of the screen: $screenshot"
    fi
    if [[ -s $scratch/program.log ]]; then
        echo "--- program output:"
        tail -n 40 "$scratch/program.log"
    fi
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "FAIL: $tool is missing (scripts/ensure-packages.sh test installs it)"
            exit 1
        fi
    done
}

# --- Our own X server, on a display that Xvfb picks, so that nothing else
# interferes.
# shellcheck source=free_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/free_display.sh"

# Starts Xvfb with one screen of $1 (WIDTHxHEIGHTxDEPTH) and exports DISPLAY.
start_x_server() {
    start_free_x_server "$1" "$scratch" >"$scratch/xvfb.why" || fail "$(<"$scratch/xvfb.why")"
}

# A window manager, as on a student's desktop: it gives the shown screen the
# keyboard focus, and it is where hiding and showing again can go wrong.
start_window_manager() {
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        fail "openbox did not start"
}

# --- Where things are, in pixels of the root window (xwininfo and xprop).

# The root window's size: width height.
root_size() {
    xwininfo -root | sed -n 's/.*\(Width\|Height\): *//p' | xargs
}

# The client area of the window $1: left top width height, from one
# question to the X server.
client_of() {
    xwininfo -id "$1" | sed -n 's/.*\(Absolute upper-left [XY]\|Width\|Height\): *//p' | xargs
}

# The frame the window manager draws around the window $1: left top width
# height.
frame_of() {
    local left right top bottom x y width height
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    [[ -n $bottom ]] || fail "the window manager put no frame around \"$(xdotool getwindowname "$1")\""
    read -r x y width height < <(client_of "$1")
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Starts the program $2 in the working directory $1, with the environment
# changes VAR=VALUE given after it; sets $program_pid.
start_program() {
    local workdir=$1 program=$2
    shift 2
    (cd "$workdir" && exec env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
        XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$program" >"$scratch/program.log" 2>&1) &
    program_pid=$!
}

# Waits for the program to end by itself and fails unless it ends with 0.
wait_for_program_end() {
    local after=$1 status
    # Bash reaps its ended children at once, so kill -0 fails once it has ended.
    wait_until 10 eval '! kill -0 "$program_pid" 2>/dev/null' ||
        fail "the program did not end within 10 s of $after"
    wait "$program_pid"
    status=$?
    program_pid=''
    ((status == 0)) || fail "the program ended with status $status after $after"
}

# --- Screens. A screen is found by its exact caption among the program's
# shown windows; exactly one may be shown at a time.

# The program's windows that the X server reports as viewable (mapped, in a
# mapped frame): what the user sees, not what the program believes it shows.
visible_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null
}

# Prints the id of the only shown window when its caption is $1.
only_screen_named() {
    local windows
    mapfile -t windows < <(visible_windows)
    ((${#windows[@]} == 1)) && [[ $(xdotool getwindowname "${windows[0]}" 2>/dev/null) == "$1" ]] &&
        echo "${windows[0]}"
}

# Waits for the screen captioned $1 to be the only one shown after the
# action $2, and for it to stay so; sets $screen.
wait_for_screen() {
    local caption=$1 action=$2
    if wait_until 10 eval 'screen=$(only_screen_named "$caption")'; then
        sleep 0.3 # a second window mapped late, or this one unmapped again
        [[ $(only_screen_named "$caption") == "$screen" ]] && return 0
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for \"$caption\""
    local shown='' window
    for window in $(visible_windows); do
        shown+=" \"$(xdotool getwindowname "$window")\""
    done
    fail "after $action, expected only the screen \"$caption\" to be shown; shown:${shown:- none}"
}

# --- Controls of $screen, by their place in its client area in twips
# (15 twips to a pixel at scale 1): left, top, width, height.

# The middle of a control: "X Y" in the screen's pixels at the program's scale.
control_middle() {
    local left=$1 top=$2 width=$3 height=$4 times=${scale:-1}
    echo "$((times * (2 * left + width) / 30)) $((times * (2 * top + height) / 30))"
}

click_control() {
    # shellcheck disable=SC2046  # two numbers
    xdotool mousemove --window "$screen" $(control_middle "$@") click 1
}

type_into() {
    local text=$1
    shift
    click_control "$@"
    xdotool key ctrl+a
    xdotool type --delay 15 "$text"
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# Copies the whole text of a box into the file $1, the way a user would,
# while the program runs (its clipboard goes with it).
copy_control_text() {
    local out=$1
    shift
    printf 'nothing copied yet' >"$scratch/sentinel"
    xclip -selection clipboard -i "$scratch/sentinel" </dev/null >/dev/null 2>&1
    click_control "$@"
    xdotool key ctrl+a ctrl+c
    wait_until 5 eval '[[ $(clipboard) != "nothing copied yet" ]]' ||
        fail "nothing reached the clipboard from the box at $*"
    clipboard >"$out"
}

# Prints the id of the program's viewable window captioned $1, shown beside
# its screen (the windows «Pruebas adicionales» and «Gráficas»).
shown_window_named() {
    local window
    for window in $(visible_windows); do
        if [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# From the program's first window, the title screen, to the linear screen:
# Return presses «Continuar», then «Lineal» on the menu. Sets $title to the
# title screen's caption, and $screen.
open_linear_screen() {
    wait_until 15 eval '[[ $(visible_windows | wc -l) -ge 1 ]]' || fail "the program showed no window"
    screen=$(visible_windows | head -n 1)
    title=$(xdotool getwindowname "$screen")
    xdotool key Return
    wait_for_screen "Generación de Velmora." "Return on the title screen"
    click_control "${MENU_LINEAL[@]}"
    wait_for_screen " Lineal." "\"Lineal\" on the menu"
}

# From the linear screen out the way a student leaves: «Regresar», «Regresar»
# on the menu back to the title screen captioned $1, and «Salir», after which
# the program must end with 0.
leave_from_linear_screen() {
    local title=$1
    click_control "${LINEAR_RETURN[@]}"
    wait_for_screen "Generación de Velmora." "\"Regresar\" on \" Lineal.\""
    click_control "${MENU_REGRESAR[@]}"
    wait_for_screen "$title" "\"Regresar\" on the menu"
    click_control "${TITLE_SALIR[@]}"
    wait_for_program_end "\"Salir\""
}
