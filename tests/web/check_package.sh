#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's Debian package, velmora-web, made from the built folder as
# ./web.sh --paquete makes it (cmake/WebPackage.cmake) and checked: its
# fields, every file with its owner and mode, exactly the folder's files
# (the fonts as links to Debian's), lintian with no error or warning, the
# same bytes when made again, and the installed folder served by a web
# server opening to the title screen in headless Chromium
# (package.test.mjs).
#
# Usage: tests/web/check_package.sh BUILD_WEB_DIR
set -uo pipefail
if (($# != 1)); then
    echo "usage: $0 BUILD_WEB_DIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
site=$1/sitio
# shellcheck source=../install/checks.sh
source "$root/tests/install/checks.sh"
require_tools cmake dpkg-deb lintian gzip python3 node
version=$(sed -n 's/^project(velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[[ -n $version ]] || fail "no version in CMakeLists.txt's project()"

scratch=$(mktemp -d /tmp/velmora-web-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM

make_package() {
    cmake -DSITE="$site" -DOUTPUT="$1" -P "$root/cmake/WebPackage.cmake" >"$scratch/make.log" 2>&1 || {
        cat "$scratch/make.log"
        fail "cmake/WebPackage.cmake failed"
    }
}
make_package "$scratch/out"
deb=$scratch/out/velmora-web_${version}_all.deb
[[ -f $deb ]] || fail "no ${deb##*/} was made: $(ls "$scratch/out")"

# --- Fields.
expect_field() {
    local actual
    actual=$(dpkg-deb -f "$deb" "$1")
    [[ $actual == "$2" ]] || fail "the package's $1 is \"$actual\", expected \"$2\""
}
expect_field Package velmora-web
expect_field Version "$version"
expect_field Architecture all
expect_field Section education
expect_field Priority optional
expect_field Depends fonts-liberation2
[[ $(dpkg-deb -f "$deb" Maintainer) =~ ^[^\<\>]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] ||
    fail "the Maintainer \"$(dpkg-deb -f "$deb" Maintainer)\" is not a name and an address"
synopsis=$(dpkg-deb -f "$deb" Description | head -n 1)
[[ -n $synopsis && ${#synopsis} -le 80 ]] || fail "the synopsis \"$synopsis\" is empty or too long"

# --- Files: root's, the usual modes, the folder's files under
# /usr/share/velmora-web/ (Debian's fonts as relative links) and the two
# documents of every package.
dpkg-deb -c "$deb" >"$scratch/contents" || fail "dpkg-deb -c cannot list the package"
packaged=()
while read -r mode owner _ _ _ path _ target; do
    path=${path#./}
    [[ $owner == root/root ]] || fail "$path belongs to $owner, not root/root"
    case $mode in
        d*) [[ $mode == drwxr-xr-x ]] || fail "the folder $path has mode $mode" ;;
        -*) [[ $mode == -rw-r--r-- ]] || fail "$path has mode $mode"; packaged+=("$path") ;;
        l*)
            [[ $path == usr/share/velmora-web/fonts/* && $target == ../../* ]] ||
                fail "$path is an unexpected link to $target"
            packaged+=("$path")
            ;;
        *) fail "$path is neither a file, a folder nor a link ($mode)" ;;
    esac
done <"$scratch/contents"
diff <(printf '%s\n' "${packaged[@]}" | sort) \
    <({ (cd "$site" && find . -type f | sed 's|^\./|usr/share/velmora-web/|')
        printf '%s\n' usr/share/doc/velmora-web/copyright usr/share/doc/velmora-web/changelog.gz; } | sort) ||
    fail "the package's files (<) are not the folder's and the two documents (>)"

# --- The same bytes when made again, a second later.
sleep 1
make_package "$scratch/again"
cmp "$deb" "$scratch/again/${deb##*/}" || fail "${deb##*/} differs when made again"

# --- lintian: notes are shown, errors and warnings fail.
lintian --pedantic --display-info "$deb" >"$scratch/lintian.log" 2>&1
sed -n 's/^\([IPNX]: \)/lintian note: \1/p' "$scratch/lintian.log"
if grep -qE '^[EW]: ' "$scratch/lintian.log"; then
    grep -E '^[EW]: ' "$scratch/lintian.log"
    fail "lintian finds errors or warnings in ${deb##*/}"
fi

# --- Installed (extracted), every file is the built folder's, and each
# link, read where the package installs it, reaches a file of this machine
# (fonts-liberation2's) with the folder's bytes.
installed=$scratch/root
dpkg-deb -x "$deb" "$installed" || fail "dpkg-deb -x cannot extract the package"
share=$installed/usr/share/velmora-web
while read -r path; do
    file=$share/$path
    if [[ -L $file ]]; then
        reached=$(realpath -m "/usr/share/velmora-web/$(dirname "$path")/$(readlink "$file")")
        cmp -s "$reached" "$site/$path" || fail "the link $path reaches $reached, not a copy of the folder's file"
        # Served from the extracted tree, the link goes there.
        ln -sfn "$reached" "$file"
    else
        cmp -s "$file" "$site/$path" || fail "the installed $path is not the folder's"
    fi
done < <(cd "$site" && find . -type f | sed 's|^\./||')
gzip -dc "$installed/usr/share/doc/velmora-web/changelog.gz" | head -n 1 | grep -qF "($version)" ||
    fail "the changelog's first entry is not version $version"
VELMORA_WEB_INSTALLED=$share node --test "$root/tests/web/package.test.mjs" || fail "the installed page did not open"
echo "PASS: ${deb##*/}: its fields and files, lintian, the same bytes made again, and the installed page open in Chromium"
