#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same packages wherever they are built: copied
# into two folders of different lengths, their files bearing different
# times, they are built and packaged as the README says (cpack -G DEB), one
# with its build folder inside the sources and one beside them, both at
# once, and every .deb is the same byte for byte. Where two differ, it says
# where: the package's members, the files' names, modes and times, each
# file that differs with its first differing bytes and, for a program, its
# build id and the texts that only one of the programs built holds.
# The environment may give CMAKE_BUILD_PARALLEL_LEVEL, the jobs of each
# build (else half the processors: the two together use them all).
#
# Usage: check_reproducible.sh SOURCE_DIR BUILD_DIR GENERATOR BUILD_TYPE CXX_COMPILER
# BUILD_DIR: the build that runs the test, left out of the copies.
set -uo pipefail
if (($# != 5)); then
    echo "usage: $0 SOURCE_DIR BUILD_DIR GENERATOR BUILD_TYPE CXX_COMPILER" >&2
    exit 2
fi
source=$1 own_build=$2 generator=$3 build_type=$4 compiler=$5
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools cmake cpack tar git ar dpkg-deb cmp readelf strings
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$((($(nproc) + 1) / 2))}

scratch=$(mktemp -d /tmp/velmora-reproducible.XXXXXX)
builders=()
cleanup() {
    local pid
    for pid in "${builders[@]}"; do
        kill -- "-$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# git finds no repository above the copies: both are sources as a tarball
# gives them, dated by the changelog (cmake/SourceDate.cmake). No
# SOURCE_DATE_EPOCH from outside: the build must give it to the tools that
# read it (rcc) by itself.
export GIT_CEILING_DIRECTORIES=$scratch
unset SOURCE_DATE_EPOCH

# Copies the sources, as they are in the working tree, into $1.
copy_sources() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source" ls-files -z --cached --others --exclude-standard |
            tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null
    else
        tar -C "$source" --exclude="./${own_build#"$source"/}" --exclude='./build*' -cf - .
    fi | tar -C "$1" -xf - || fail "cannot copy the sources into $1"
}

# Configures and packages the sources $1 in the build folder $2, as the
# README says.
make_packages() {
    env -u CMAKE_GENERATOR cmake -S "$1" -B "$2" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_COMPILER="$compiler" -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF &&
        cmake --build "$2" -j "$jobs" &&
        (cd "$2" && cpack -G DEB)
}

short=$scratch/a/velmora
long=$scratch/a-folder-of-another-length/sources-of-velmora
copy_sources "$short"
copy_sources "$long"
# The second copy's files bear another time than the first's.
find "$long" -exec touch -h -d '2001-02-03 04:05:06 UTC' {} + || fail "cannot set the times of $long"
trees=("$short" "$long")
builds=("$short/build" "${long%/*}/packages")
# Each build in a process group of its own, which the cleanup ends whole.
set -m
for i in 0 1; do
    make_packages "${trees[i]}" "${builds[i]}" >"$scratch/build-$i.log" 2>&1 &
    builders+=("$!")
done
set +m
for i in 0 1; do
    wait "${builders[i]}" || {
        tail -n 40 "$scratch/build-$i.log"
        fail "the build of the sources copied into ${trees[i]} failed"
    }
done
builders=()

# Says where the packages $1 and $2, made in the build folders $3 and $4,
# differ.
explain_difference() {
    local a=$1 b=$2 where member path name built_a built_b texts
    where=$scratch/explain/$(basename "$a" .deb)
    echo "${a##*/}: the package's members (ar tv), < in ${a%/*}, > in ${b%/*}:"
    diff <(ar tv "$a") <(ar tv "$b")
    for member in $(ar t "$a"); do
        cmp -s <(ar p "$a" "$member") <(ar p "$b" "$member") || echo "the member $member differs"
    done
    echo "the files' names, owners, modes and times:"
    diff <(dpkg-deb --fsys-tarfile "$a" | tar -tv --full-time) <(dpkg-deb --fsys-tarfile "$b" | tar -tv --full-time)
    diff <(dpkg-deb --ctrl-tarfile "$a" | tar -tv --full-time) <(dpkg-deb --ctrl-tarfile "$b" | tar -tv --full-time)
    mkdir -p "$where"
    dpkg-deb -R "$a" "$where/a" && dpkg-deb -R "$b" "$where/b" || return
    while read -r path; do
        [[ -f $where/b/$path ]] || continue
        cmp -s "$where/a/$path" "$where/b/$path" && continue
        echo "$path differs in $(cmp -l "$where/a/$path" "$where/b/$path" 2>/dev/null | wc -l) bytes" \
            "(sizes $(stat -c %s "$where/a/$path") and $(stat -c %s "$where/b/$path")); the first (offset, octal bytes):"
        cmp -l "$where/a/$path" "$where/b/$path" 2>/dev/null | head -n 5
        [[ $(head -c 4 "$where/a/$path") == $'\x7fELF' ]] || continue
        readelf -n "$where/a/$path" "$where/b/$path" | grep -F 'Build ID'
        # The build id follows the debug information, which the packages'
        # programs lack: the programs as built still hold it.
        name=${path##*/}
        built_a=$(find "$3" -name "$name" -type f -perm -u+x -not -path '*/_CPack_Packages/*' | head -n 1)
        built_b=$(find "$4" -name "$name" -type f -perm -u+x -not -path '*/_CPack_Packages/*' | head -n 1)
        [[ -n $built_a && -n $built_b ]] || continue
        texts=$(diff <(strings -a -n 6 "$built_a") <(strings -a -n 6 "$built_b") | grep '^[<>]' | head -n 20)
        echo "texts that only one of the built ${built_a#"$3"/} holds (<, >), debug information included:" \
            "${texts:-none (the bytes that differ are no text)}"
    done < <(cd "$where/a" && find . -type f | sed 's|^\./||' | sort)
}

mapfile -t packages < <(cd "${builds[0]}" && ls -- *.deb 2>/dev/null)
((${#packages[@]} == 2)) || fail "cpack made ${#packages[@]} packages, not velmora's and velmora-lab's: ${packages[*]}"
diff <(printf '%s\n' "${packages[@]}") <(cd "${builds[1]}" && ls -- *.deb) ||
    fail "the two builds made packages of other names (<, >)"
different=()
for package in "${packages[@]}"; do
    cmp -s "${builds[0]}/$package" "${builds[1]}/$package" && continue
    explain_difference "${builds[0]}/$package" "${builds[1]}/$package" "${builds[0]}" "${builds[1]}"
    different+=("$package")
done
((${#different[@]} == 0)) ||
    fail "${different[*]} differ when built from $short and from $long"
echo "PASS: ${packages[*]} are the same byte for byte built in two folders of different lengths," \
    "inside the sources and beside them"
