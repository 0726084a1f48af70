# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the speech tests after x_session.sh, on their private session
# bus: the X server and window manager at $desktop, the accessibility bus on
# the session bus, and a listener (hint_listener.py, as Orca listens) whose
# lines go to $scratch/heard.
#
# Provides: $python (Debian's own, where python3-pyatspi installs), $workdir,
# start_speech_session SECONDS (the listener's lifetime).
python=/usr/bin/python3

start_speech_session() {
    local seconds=$1 launcher=/usr/libexec/at-spi-bus-launcher
    [[ -x $launcher ]] || fail "$launcher is missing (at-spi2-core)"
    "$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"
    workdir=${scratch:?x_session.sh sets it}/work
    mkdir -m 700 "$workdir"
    start_x_server "${desktop:?the sourcing script sets it}x24"
    start_window_manager
    "$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
    bus_pid=$!
    trap 'kill "$bus_pid" "${listener_pid:-}" 2>/dev/null; cleanup' EXIT
    : >"$scratch/heard"
    "$python" "$(dirname "${BASH_SOURCE[0]}")/hint_listener.py" "$seconds" >"$scratch/heard" 2>"$scratch/listener.log" &
    listener_pid=$!
    wait_until 15 eval 'grep -q listening "$scratch/heard"' || fail "the listener did not start: $(<"$scratch/listener.log")"
}
