# shellcheck shell=bash
# Sourced after x_session.sh: an X server on a display number that Xvfb picks
# itself and reports (-displayfd), so that no fixed number can meet another
# job's server.
#
# Provides: start_x_server_on_free_display.

# Starts Xvfb with one screen of $1 (WIDTHxHEIGHTxDEPTH), sets $xvfb_pid (so
# that x_session.sh's cleanup ends it) and exports DISPLAY.
start_x_server_on_free_display() {
    local geometry=$1 number
    # Xvfb writes the number and a newline to descriptor 3 once it serves.
    : >"$scratch/display"
    Xvfb -displayfd 3 -screen 0 "$geometry" -noreset -nolisten tcp \
        3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 10 eval '[[ $(<"$scratch/display") == *[0-9] ]] || ! kill -0 "$xvfb_pid" 2>/dev/null'
    number=$(tr -dc 0-9 <"$scratch/display")
    if [[ -z $number ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        cat "$scratch/xvfb.log"
        fail "Xvfb reported no display"
    fi
    export DISPLAY=:$number
    wait_until 10 xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
}
