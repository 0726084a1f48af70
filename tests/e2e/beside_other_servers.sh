#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An end-to-end script on a machine where other X servers already hold
# displays :91 to :99 (the numbers such scripts used to try first): it still
# finds a display of its own and passes, and every other server is still up
# and serving afterwards. Only the servers started here are ended. All the
# scripts start their server through the same start_x_server
# (free_display.sh); the quickest of them stands for them all, as the others
# run on their own beside this one.
#
# Usage: beside_other_servers.sh VELMORA_EXECUTABLE CORE_REFERENCE_EXECUTABLE
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=program_and_reference.sh
source "$here/program_and_reference.sh"
# shellcheck source=free_display.sh
source "$here/free_display.sh"

scratch=$(mktemp -d /tmp/velmora-busy.XXXXXX)
declare -A occupant=() # display number -> pid of the server started here
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() {
    local pid
    for pid in "${occupant[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${occupant[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    exit 1
}

for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/ensure-packages.sh test installs it)"
done

# A number that another server holds already (its lock file says so) is
# just as occupied; every other one gets a server of ours.
held_by_another() {
    [[ -e /tmp/.X$1-lock && -z ${occupant[$1]:-} ]]
}
serves() {
    xdpyinfo -display ":$1" >/dev/null 2>&1
}
# Whether the server started here for display $1 is the one holding it: its
# lock file names the process that won the number, and another script (this
# one in a second test run, say) may have started a server for it too.
holds() {
    local holder
    holder=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")
    [[ $holder == "${occupant[$1]}" ]]
}
for number in $(seq 91 99); do
    [[ -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 640x480x24 -nolisten tcp >"$scratch/occupant-$number.log" 2>&1 &
    occupant[$number]=$!
done
for number in "${!occupant[@]}"; do
    wait_until 10 eval 'serves "$number" || ! kill -0 "${occupant[$number]}" 2>/dev/null'
    if ! { holds "$number" && serves "$number"; }; then
        # Another server took the number first (it is held all the same), or
        # ours does not answer: ours goes.
        kill "${occupant[$number]}" 2>/dev/null
        wait "${occupant[$number]}" 2>/dev/null
        unset "occupant[$number]"
    fi
done
for number in $(seq 91 99); do
    [[ -n ${occupant[$number]:-} ]] || held_by_another "$number" ||
        fail "display :$number is held by no server"
done
echo "displays :91 to :99 are held (${#occupant[@]} of them by servers started here)"

status=0
if bash "$here/keyboard_and_tables.sh" "$program" "$reference" >"$scratch/script.log" 2>&1; then
    echo "PASS: keyboard_and_tables.sh beside the other servers"
else
    echo "FAIL: keyboard_and_tables.sh beside the other servers:"
    cat "$scratch/script.log"
    status=1
fi

for number in "${!occupant[@]}"; do
    { kill -0 "${occupant[$number]}" 2>/dev/null && serves "$number"; } ||
        fail "our server on :$number no longer serves after the script"
done
((status == 0)) && echo "PASS: the script found a display of its own; our servers on :91 to :99 still serve"
exit "$status"
