#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources as a tarball gives them, without git and without SOURCE_DATE_EPOCH:
# the configure dates the man pages with the changelog's last entry. Only
# configures, with the tests, the benchmarks and the Qt program left out.
# A git checkout is exported with git archive (its last commit); other
# sources are configured where they are.
#
# Usage: check_source_date.sh SOURCE_DIR
set -uo pipefail
if (($# != 1)); then
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
fi
source=$1
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools cmake date
scratch=$(mktemp -d /tmp/velmora-source-date.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# git finds no repository above the scratch folder.
export GIT_CEILING_DIRECTORIES=$scratch
exported=$source
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exported=$scratch/source
    mkdir "$exported"
    git -C "$source" archive HEAD | tar -x -C "$exported" || fail "git archive cannot export $source"
fi

# The changelog's date, read here independently of cmake/SourceDate.cmake.
trailer=$(grep -m 1 '^ -- ' "$exported/data/changelog") || fail "the changelog has no trailer line"
changelog_date=$(date -u -d "${trailer##*  }" +%F) || fail "the changelog's trailer \"$trailer\" has no date"

env -u SOURCE_DATE_EPOCH -u CMAKE_GENERATOR cmake -S "$exported" -B "$scratch/build" \
    -DVELMORA_GUI=OFF -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    fail "cmake cannot configure the sources without git and SOURCE_DATE_EPOCH"
}
page=$scratch/build/lab/man/velmora-lab.1
[[ -f $page ]] || fail "the configure wrote no $page"
dated=$(awk '$1 == ".TH" { print $4; exit }' "$page")
[[ $dated == "$changelog_date" ]] ||
    fail "the man page is dated \"$dated\", the changelog's last entry $changelog_date"
echo "PASS: without git and SOURCE_DATE_EPOCH the man page is dated $dated, the changelog's last entry"
