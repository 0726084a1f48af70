# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the end-to-end scripts that hold the real program against
# the core: takes the script's own two arguments and sets $program and
# $reference to their full paths, or ends the script with its usage line.
# shellcheck disable=SC2034  # used by the scripts that source this file

if (($# != 2)); then
    echo "usage: $0 VELMORA_EXECUTABLE CORE_REFERENCE_EXECUTABLE" >&2
    exit 2
fi
program=$(realpath "$1")
reference=$(realpath "$2")
