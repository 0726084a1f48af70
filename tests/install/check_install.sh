#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a packager or a user would, and
# checks what a desktop needs there: the program, a valid .desktop file that
# names it and its icon, and the icon in the hicolor theme at every size,
# each the same as the picture drawn in the build.
#
# Usage: check_install.sh BUILD_DIR DESKTOP_ID ICON_ROOT SIZE...
set -uo pipefail

if (($# < 4)); then
    echo "usage: $0 BUILD_DIR DESKTOP_ID ICON_ROOT SIZE..." >&2
    exit 2
fi
build=$1 id=$2 icon_root=$3
shift 3
sizes=("$@")

scratch=$(mktemp -d /tmp/velmora-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    fail "cmake --install into $prefix failed"
}

[[ -f $prefix/bin/$id && -x $prefix/bin/$id ]] || fail "no executable bin/$id in the prefix"

desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no share/applications/$id.desktop in the prefix"
# Hints (such as two main categories) are advice; errors and warnings are not.
report=$(desktop-file-validate "$desktop" 2>&1)
status=$?
if ((status != 0)) || grep -qE '(error|warning):' <<<"$report"; then
    echo "$report"
    fail "desktop-file-validate does not accept $id.desktop"
fi

# The value of key $1 in the [Desktop Entry] group.
value_of() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop"
}
expect_value() {
    local key=$1 expected=$2 actual
    actual=$(value_of "$key")
    [[ $actual == "$expected" ]] || fail "$key is \"$actual\", expected \"$expected\""
}
expect_value Type Application
expect_value Name "Generación de Velmora"
expect_value Categories "Education;Science;"
expect_value Icon "$id"
# The windows' WM_CLASS, which Qt takes from the executable's name.
expect_value StartupWMClass "$id"
comment=$(value_of Comment)
[[ $comment == *números* ]] || fail "the Comment is not the Spanish description: \"$comment\""
exec_line=$(value_of Exec)
[[ -x $prefix/bin/${exec_line%% *} ]] ||
    fail "Exec=$exec_line does not name the installed executable in bin/"

for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $icon ]] || fail "no ${size}x$size icon in the hicolor theme"
    [[ $(identify -format '%m %wx%h' "$icon") == "PNG ${size}x$size" ]] ||
        fail "the ${size}x$size icon is $(identify -format '%m %wx%h' "$icon")"
    cmp -s "$icon" "$icon_root/${size}x$size/apps/$id.png" ||
        fail "the installed ${size}x$size icon is not the one drawn in the build"
done
((${#sizes[@]} > 0)) && [[ ${sizes[0]} == 32 ]] || fail "the smallest icon is not 32x32"

echo "PASS: bin/$id, a valid $id.desktop and the icon at ${sizes[*]} pixels under the prefix"
