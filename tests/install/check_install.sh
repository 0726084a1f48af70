#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, as a packager or a user would, and
# checks what a desktop needs there: the program, a .desktop file that
# validates without a hint and starts the installed program wherever the
# prefix is, AppStream data that validates and names that entry, the man
# pages, and the icon in the hicolor theme at every size, each the same as
# the picture drawn in the build and as its drawing rendered at that size by
# another SVG renderer.
#
# Usage: check_install.sh BUILD_DIR SOURCE_DIR DESKTOP_ID APPSTREAM_ID BINARIES ICON_ROOT SIZE...
# BINARIES: the programs built, separated by commas.
set -uo pipefail

if (($# < 7)); then
    echo "usage: $0 BUILD_DIR SOURCE_DIR DESKTOP_ID APPSTREAM_ID BINARIES ICON_ROOT SIZE..." >&2
    exit 2
fi
build=$1 source=$2 id=$3 appstream_id=$4 icon_root=$6
IFS=, read -ra binaries <<<"$5"
shift 6
sizes=("$@")

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools cmake desktop-file-validate appstreamcli identify compare rsvg-convert man groff mandoc

scratch=$(mktemp -d /tmp/velmora-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# A prefix other than /usr, with blanks, double quotes and a dollar sign in
# its path (a user's folder may have them, and Exec must quote them), laid
# out as a root so that the AppStream tree check reads it.
root="$scratch/a \"root\" of \$HOME"
prefix=$root/usr

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    fail "cmake --install into $prefix failed"
}

program=$prefix/bin/$id
[[ -f $program && -x $program ]] || fail "no executable bin/$id in the prefix"

desktop=$prefix/share/applications/$id.desktop
check_desktop_entry "$desktop"
# Outside /usr the menu cannot count on PATH: Exec names the installed file.
exec_line=$(desktop_value "$desktop" Exec)
[[ $(desktop_exec_program "$exec_line") == "$program" ]] ||
    fail "Exec=$exec_line does not start $program"

metainfo=$prefix/share/metainfo/$appstream_id.metainfo.xml
# It provides the program of its own package alone: velmora-lab ships in another.
check_appstream "$metainfo" "$root" "$id" "$id"
pictures=("$source/docs/img")
# The guide's pictures, where the guide is installed.
[[ -d $prefix/share/velmora/img ]] && pictures+=("$prefix/share/velmora/img")
check_screenshots "$metainfo" "${pictures[@]}"
for binary in "${binaries[@]}"; do
    [[ -f $prefix/bin/$binary && -x $prefix/bin/$binary ]] || fail "no executable bin/$binary in the prefix"
done

source_date=${VELMORA_SOURCE_DATE:?the test sets VELMORA_SOURCE_DATE}
check_man_page "$prefix/share/man/man1/$id.1.gz" "$source/data/$id.1" "$source_date"
if printf '%s\n' "${binaries[@]}" | grep -qx velmora-lab; then
    check_man_page "$prefix/share/man/man1/velmora-lab.1.gz" "$source/lab/velmora-lab.1" "$source_date"
fi

check_icons "$prefix/share" installed "$source" "$id" "$icon_root" "$scratch" "${sizes[@]}"

echo "PASS: under \"$prefix\": bin/$id, a valid $id.desktop that starts it, valid AppStream data," \
    "the man pages and the icon at ${sizes[*]} pixels"
