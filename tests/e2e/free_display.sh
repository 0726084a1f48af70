# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every script that needs an X server of its own: Xvfb picks a
# free display itself and reports it (-displayfd), so that no fixed number
# can meet another job's server. The sourcing script ends $xvfb_pid when it
# is done; nothing else is touched.
#
# Provides: wait_until, start_free_x_server.

# Waits up to $1 seconds, polling every tenth of a second, for the command
# in the remaining arguments to succeed.
wait_until() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Whether Xvfb, $xvfb_pid, has written its whole number to the file $1 (it
# ends in a newline, which a command substitution would drop) or has ended.
reported_or_ended() {
    [[ -s $1 && -z $(tail -c 1 "$1") ]] || ! kill -0 "$xvfb_pid" 2>/dev/null
}

# Starts Xvfb with one screen of $1 (WIDTHxHEIGHTxDEPTH), its log and the
# reported number kept in the folder $2; sets $xvfb_pid and exports DISPLAY
# once the server answers. Returns 1 with the reason on standard output if
# Xvfb reports no display within 10 s or its display does not answer.
start_free_x_server() {
    local geometry=$1 folder=$2 number=''
    xvfb_pid=''
    : >"$folder/display"
    # Xvfb writes the number and a newline to descriptor 3 once it serves.
    Xvfb -displayfd 3 -screen 0 "$geometry" -noreset -nolisten tcp \
        3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 10 reported_or_ended "$folder/display"
    number=$(tr -d '\n' <"$folder/display")
    if ! [[ $number =~ ^[0-9]+$ ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb reported no display: $(<"$folder/xvfb.log")"
        return 1
    fi
    export DISPLAY=:$number
    wait_until 10 eval 'xdpyinfo >/dev/null 2>&1' && return 0
    echo "the X server on $DISPLAY does not answer"
    return 1
}
