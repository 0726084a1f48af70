#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages from the build as a user would (cpack -G DEB),
# velmora and velmora-lab, and checks them: every control field, every file
# with its owner and mode, together the same files as the install rules put
# under /usr, lintian with no error or warning, the files' contents as a
# desktop and Debian read them, Debian's hardening of both programs, a
# proportional sans among velmora's dependencies, the same bytes when made
# again, and the extracted program started headless up to its title screen,
# on Qt's offscreen platform and on an X server of its own.
# The environment gives VELMORA_SOURCE_DATE (the man pages' date),
# VELMORA_HOMEPAGE (empty: no Homepage field), VELMORA_WINDOW_ICON_LARGEST
# (the largest icon size a window offers) and VELMORA_COMPILE_COMMANDS (the
# build's compile_commands.json).
#
# Usage: check_package.sh BUILD_DIR SOURCE_DIR DESKTOP_ID APPSTREAM_ID VERSION BINARIES ICON_ROOT SIZE...
# BINARIES: the programs built, separated by commas.
set -uo pipefail

if (($# < 8)); then
    echo "usage: $0 BUILD_DIR SOURCE_DIR DESKTOP_ID APPSTREAM_ID VERSION BINARIES ICON_ROOT SIZE..." >&2
    exit 2
fi
build=$1 source=$2 id=$3 appstream_id=$4 version=$5 icon_root=$7
IFS=, read -ra binaries <<<"$6"
shift 7
sizes=("$@")
# The title screen's window caption.
title_caption=Bienvenida

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# shellcheck source=../e2e/free_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/free_display.sh"
require_tools cpack cmake dpkg dpkg-deb dpkg-parsechangelog lintian file desktop-file-validate \
    appstreamcli identify compare rsvg-convert man groff mandoc Xvfb xdpyinfo xdotool xprop \
    hardening-check fc-match
source_date=${VELMORA_SOURCE_DATE:?the test sets VELMORA_SOURCE_DATE}
homepage=${VELMORA_HOMEPAGE-}

scratch=$(mktemp -d /tmp/velmora-package.XXXXXX)
xvfb_pid='' program_pid=''
cleanup() {
    local pid
    for pid in "$program_pid" "$xvfb_pid"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# --- The packages, as the README makes them.
architecture=$(dpkg --print-architecture)
make_packages() {
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$scratch/cpack.log" 2>&1 || {
        cat "$scratch/cpack.log"
        fail "cpack -G DEB failed"
    }
}
make_packages "$scratch/out"
deb=$scratch/out/${id}_${version}_$architecture.deb
lab_deb=$scratch/out/velmora-lab_${version}_$architecture.deb
for package in "$deb" "$lab_deb"; do
    [[ -f $package ]] || fail "cpack made no ${package##*/}: $(ls "$scratch/out")"
done

# --- Control fields.
field() {
    dpkg-deb -f "${2:-$deb}" "$1"
}
expect_field() {
    local actual
    actual=$(field "$1" "${3:-$deb}")
    [[ $actual == "$2" ]] || fail "the package's $1 is \"$actual\", expected \"$2\""
}
for package in "$deb" "$lab_deb"; do
    name=${package##*/}
    name=${name%%_*}
    expect_field Package "$name" "$package"
    expect_field Version "$version" "$package"
    expect_field Architecture "$architecture" "$package"
    expect_field Section education "$package"
    expect_field Priority optional "$package"
    [[ $(field Maintainer "$package") =~ ^[^\<\>]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] ||
        fail "the Maintainer \"$(field Maintainer "$package")\" is not a name and an address"
    # The homepage only when the distributor gives one.
    expect_field Homepage "$homepage" "$package"
    [[ $(field Installed-Size "$package") =~ ^[0-9]+$ ]] ||
        fail "the Installed-Size is \"$(field Installed-Size "$package")\""
    description=$(field Description "$package")
    synopsis=$(head -n 1 <<<"$description")
    [[ -n $synopsis && ${#synopsis} -le 80 ]] || fail "the synopsis \"$synopsis\" is empty or too long"
    grep -qF velmora-lab <<<"$description" || fail "the description of $name does not mention velmora-lab"
done
# The libraries come from dpkg-shlibdeps, the fonts and Qt's Spanish texts
# are named by hand; the teacher's command line needs no desktop at all.
dependencies_of() {
    field Depends "$1" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//'
}
mapfile -t dependencies < <(dependencies_of "$deb")
for package in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n libqt6core6 libqt6gui6 \
    libqt6widgets6 libc6 libstdc++6; do
    printf '%s\n' "${dependencies[@]}" | grep -qx "$package" ||
        fail "the package does not depend on $package: $(field Depends)"
done
# The icon is PNG pictures: no SVG renderer at run time.
! printf '%s\n' "${dependencies[@]}" | grep -qx libqt6svg6 || fail "velmora still depends on libqt6svg6"
expect_field Recommends velmora-lab
mapfile -t lab_dependencies < <(dependencies_of "$lab_deb")
# libxlsxwriter writes its workbooks; nothing of a desktop.
for package in "${lab_dependencies[@]}"; do
    [[ $package =~ ^(libc6|libgcc-s1|libstdc\+\+6|libxlsxwriter4)$ ]] ||
        fail "velmora-lab depends on $package: $(field Depends "$lab_deb")"
done
for package in libstdc++6 libxlsxwriter4; do
    printf '%s\n' "${lab_dependencies[@]}" | grep -qx "$package" || fail "velmora-lab does not depend on $package"
done
! printf '%s\n' "${dependencies[@]}" | grep -q '^libxlsxwriter' || fail "velmora depends on libxlsxwriter"
description=$(field Description)
for words in "is a desktop teaching tool" "es una herramienta de escritorio"; do
    grep -qF "$words" <<<"$description" || fail "the description lacks \"$words\""
done

# --- Files: owner, mode, and exactly the expected ones in each package.
expected=(
    "usr/bin/$id"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$appstream_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/man/man1/$id.1.gz"
    "usr/share/doc/$id/copyright"
    "usr/share/doc/$id/changelog.gz")
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
lab_expected=(
    usr/bin/velmora-lab
    usr/share/man/man1/velmora-lab.1.gz
    usr/share/bash-completion/completions/velmora-lab
    usr/share/doc/velmora-lab/copyright
    usr/share/doc/velmora-lab/changelog.gz)

# Prints the files of the package $1, failing on a wrong owner or mode.
package_files() {
    local mode owner path want
    dpkg-deb -c "$1" >"$scratch/contents" || fail "dpkg-deb -c cannot list ${1##*/}"
    while read -r mode owner _ _ _ path _; do
        path=${path#./}
        [[ $owner == root/root ]] || fail "$path belongs to $owner, not root/root"
        case $mode in
            d*) [[ $mode == drwxr-xr-x ]] || fail "the folder $path has mode $mode" ;;
            -*)
                echo "$path"
                want=-rw-r--r--
                [[ $path == usr/bin/* ]] && want=-rwxr-xr-x
                [[ $mode == "$want" ]] || fail "$path has mode $mode, expected $want"
                ;;
            *) fail "$path is neither a file nor a folder ($mode)" ;;
        esac
    done <"$scratch/contents"
}
package_files "$deb" >"$scratch/files" || exit 1
mapfile -t files <"$scratch/files"
package_files "$lab_deb" >"$scratch/lab-files" || exit 1
mapfile -t lab_files <"$scratch/lab-files"
for path in "${expected[@]}"; do
    printf '%s\n' "${files[@]}" | grep -qxF "$path" || fail "the package $id lacks $path"
done
diff <(printf '%s\n' "${lab_expected[@]}" | sort) <(printf '%s\n' "${lab_files[@]}" | sort) ||
    fail "velmora-lab's files (>) are not the expected ones (<)"
guide=()
for path in "${files[@]}"; do
    printf '%s\n' "${expected[@]}" | grep -qxF "$path" && continue
    # Besides these, only the student guide and its pictures.
    [[ $path == usr/share/$id/* ]] || fail "the package holds an unexpected $path"
    guide+=("$path")
done
if ((${#guide[@]} > 0)); then
    printf '%s\n' "${guide[@]}" | grep -qxF "usr/share/$id/guia.md" ||
        fail "the package holds usr/share/$id/ without the guide guia.md"
fi
# The packages hold what the install rules put under /usr, no more, no less.
DESTDIR=$scratch/plain cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    fail "cmake --install with DESTDIR failed"
}
diff <(printf '%s\n' "${files[@]}" "${lab_files[@]}" | sort) \
    <(cd "$scratch/plain" && find . -type f | sed 's|^\./||' | sort) ||
    fail "the packages' files (<) are not those of the install (>)"

# --- The same sources give the same bytes: made again a second later, the
# packages are identical.
sleep 1
make_packages "$scratch/again"
for package in "$deb" "$lab_deb"; do
    cmp "$package" "$scratch/again/${package##*/}" || fail "${package##*/} differs when made again"
done

# --- lintian: notes are shown, errors and warnings fail.
lintian --pedantic --display-info "$deb" "$lab_deb" >"$scratch/lintian.log" 2>&1
sed -n 's/^\([IPNX]: \)/lintian note: \1/p' "$scratch/lintian.log"
if grep -qE '^[EW]: ' "$scratch/lintian.log"; then
    grep -E '^[EW]: ' "$scratch/lintian.log"
    fail "lintian finds errors or warnings in ${deb##*/} or ${lab_deb##*/}"
fi

# --- The files, extracted, as a desktop and Debian read them.
root=$scratch/root
for package in "$deb" "$lab_deb"; do
    dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x cannot extract ${package##*/}"
done
usr=$root/usr

desktop=$usr/share/applications/$id.desktop
check_desktop_entry "$desktop"
# Under /usr the menu finds the program on PATH by its name.
[[ $(desktop_value "$desktop" Exec) == "$id" ]] ||
    fail "Exec is \"$(desktop_value "$desktop" Exec)\", expected \"$id\" under /usr"

metainfo=$usr/share/metainfo/$appstream_id.metainfo.xml
# It provides what its own package ships in usr/bin, and nothing from the other package.
mapfile -t shipped < <(dpkg-deb -c "$deb" | sed -n 's|.* \./usr/bin/\([^/]\{1,\}\)$|\1|p')
[[ ${shipped[*]} == "$id" ]] || fail "${deb##*/} ships usr/bin/${shipped[*]}, expected $id alone"
check_appstream "$metainfo" "$root" "$id" "${shipped[@]}"
! dpkg-deb -c "$lab_deb" | grep -q 'usr/share/metainfo/' ||
    fail "${lab_deb##*/} ships AppStream data for a program of the other package"
pictures=("$source/docs/img")
((${#guide[@]} > 0)) && pictures+=("$usr/share/$id/img")
check_screenshots "$metainfo" "${pictures[@]}"

# One version everywhere: package, changelog, AppStream release.
gzip -dc "$usr/share/doc/$id/changelog.gz" >"$scratch/changelog" || fail "changelog.gz is not gzip"
[[ $(dpkg-parsechangelog -l "$scratch/changelog" -S Version) == "$version" ]] ||
    fail "the changelog's last version is not $version"
[[ $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1) == "$version" ]] ||
    fail "the AppStream data's newest release is not $version"

# The copyright in Debian's machine-readable format: every licence that a
# Files paragraph names has its own paragraph, which points to the system's
# copy of its text.
copyright=$usr/share/doc/$id/copyright
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright file is not in the machine-readable format"
mapfile -t named < <(awk -v RS= '/^Files:/' "$copyright" | sed -n 's/^License: //p' | sort -u)
((${#named[@]} > 0)) || fail "the copyright file has no Files paragraph with a licence"
for licence in "${named[@]}"; do
    text=$(awk -v RS= -v name="License: $licence" 'index($0, name "\n") == 1' "$copyright")
    [[ -n $text ]] || fail "the copyright file has no paragraph for the licence $licence"
    common=$(sed -n 's|.*"\(/usr/share/common-licenses/[^"]*\)".*|\1|p' <<<"$text")
    [[ -n $common && -f $common ]] || fail "the paragraph of $licence names no text in /usr/share/common-licenses"
done

cmp -s "$copyright" "$usr/share/doc/velmora-lab/copyright" || fail "velmora-lab's copyright is not velmora's"
cmp -s "$usr/share/doc/$id/changelog.gz" "$usr/share/doc/velmora-lab/changelog.gz" ||
    fail "velmora-lab's changelog is not velmora's"

check_man_page "$usr/share/man/man1/$id.1.gz" "$source/data/$id.1" "$source_date"
check_man_page "$usr/share/man/man1/velmora-lab.1.gz" "$source/lab/velmora-lab.1" "$source_date"

check_icons "$usr/share" packaged "$source" "$id" "$icon_root" "$scratch" "${sizes[@]}"

for binary in "${binaries[@]}"; do
    file "$usr/bin/$binary" | grep -q ', stripped' || fail "usr/bin/$binary is not stripped"
done

# --- Debian's hardening (dpkg-buildflags, and bindnow), as the binaries show
# it. hardening-check sees fortified calls only where the compiler could not
# prove a buffer's size; where it proved them all it finds none, so the
# compile commands must show the flags too, with the optimisation that
# fortification needs: any level the build type gives (-O2 RelWithDebInfo,
# -O3 Release, -Os MinSizRel), not none or -O0.
for binary in "${binaries[@]}"; do
    report=$(hardening-check "$usr/bin/$binary")
    for feature in "Position Independent Executable: yes" "Stack protected: yes" \
        "Read-only relocations: yes" "Immediate binding: yes"; do
        grep -qF "$feature" <<<"$report" || fail "usr/bin/$binary lacks \"$feature\": $report"
    done
    grep -qE "Fortify Source functions: (yes|no, only unprotected functions found)" <<<"$report" ||
        fail "usr/bin/$binary is not fortified: $report"
done
commands=${VELMORA_COMPILE_COMMANDS:?the test sets VELMORA_COMPILE_COMMANDS}
mapfile -t compiles < <(grep '"command":' "$commands")
((${#compiles[@]} > 0)) || fail "no compile command in $commands"
for flag in -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2; do
    missing=$(printf '%s\n' "${compiles[@]}" | grep -cvF -- " $flag ")
    ((missing == 0)) || fail "$missing of ${#compiles[@]} compile commands lack $flag"
done
# The compiler takes a command's last -O.
unoptimised=$(printf '%s\n' "${compiles[@]}" | awk '{
        level = "-O0"
        for (i = 1; i <= NF; i++) if ($i ~ /^-O/) level = $i
        if (level == "-O0") count++
    } END { print count + 0 }')
((unoptimised == 0)) || fail "$unoptimised of ${#compiles[@]} compile commands are not optimised (fortification needs it)"

# --- The interface's font on a minimal install: with only the fonts that
# velmora depends on, fontconfig's sans (Qt's default face) is proportional.
font_dirs=()
for package in "${dependencies[@]}"; do
    [[ $package == fonts-* ]] || continue
    while read -r path; do
        [[ -f $path && $path == *.[ot]tf ]] && font_dirs+=("$(dirname "$path")")
    done < <(dpkg -L "$package")
done
((${#font_dirs[@]} > 0)) || fail "velmora depends on no installed font package"
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    printf '<dir>%s</dir>\n' "${font_dirs[@]}" | sort -u
    echo "<cachedir>$scratch/fontconfig</cachedir>"
    echo '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>'
} >"$scratch/fonts.conf"
sans=$(FONTCONFIG_FILE=$scratch/fonts.conf fc-match -f '%{family[0]}|%{spacing}|%{file}' sans-serif)
[[ ${sans#*|} == "|"* ]] || fail "with velmora's fonts alone the sans face is monospace: $sans"
grep -qF "$(dirname "${sans##*|}")" <<<"$(printf '%s\n' "${font_dirs[@]}")" ||
    fail "the sans face $sans is not one of velmora's dependencies"

# --- The extracted program, started headless, reaches its title screen.
mkdir -m 700 "$scratch/runtime"
mkdir "$scratch/work" # where it works and would write Datos.bdl
program=$usr/bin/$id

# Starts the extracted program in the background with the environment
# changes given (env's -u VAR and VAR=VALUE); sets $program_pid.
start_program() {
    (cd "$scratch/work" && exec env "$@" XDG_RUNTIME_DIR="$scratch/runtime" "$program" \
        >"$scratch/program.log" 2>&1) &
    program_pid=$!
}
stop_program() {
    kill -0 "$program_pid" 2>/dev/null || {
        wait "$program_pid"
        local status=$?
        program_pid=''
        cat "$scratch/program.log"
        fail "the packaged program ended by itself, status $status, $1"
    }
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    program_pid=''
}

# Qt's offscreen platform: it starts and stays up, and says nothing but the
# platform's own notes on window features that it lacks.
start_program QT_QPA_PLATFORM=offscreen
sleep 3
stop_program "within 3 s on the offscreen platform"
if grep -vq '^This plugin does not support ' "$scratch/program.log"; then
    cat "$scratch/program.log"
    fail "the packaged program complains on the offscreen platform"
fi

# An X server of our own, on a display that it picks and tells us (no fixed
# number to collide with other servers): the title screen is mapped, alone,
# with the desktop entry's window class and the icon at every size.
start_free_x_server 1280x1024x24 "$scratch" >"$scratch/xvfb.why" || fail "$(<"$scratch/xvfb.why")"
# Prints the id of the program's only shown window when it is the title screen.
title_screen_alone() {
    local windows
    mapfile -t windows < <(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null)
    ((${#windows[@]} == 1)) && [[ $(xdotool getwindowname "${windows[0]}") == "$title_caption" ]] &&
        echo "${windows[0]}"
}
start_program -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR
window=''
wait_until 20 eval 'window=$(title_screen_alone) || ! kill -0 "$program_pid" 2>/dev/null'
[[ -n $window ]] || {
    stop_program "before its title screen showed"
    fail "the packaged program showed no title screen \"$title_caption\" alone within 20 s"
}
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[[ $window_class == "$(desktop_value "$desktop" StartupWMClass)" ]] ||
    fail "the title screen's window class \"$window_class\" is not the desktop entry's StartupWMClass"
# xprop reads a property's first 4 KiB unless told more.
icon_sizes=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \1).*/\1/p' | sort -n | xargs)
# The windows offer the small sizes; launchers take the large ones from the theme.
window_icon_largest=${VELMORA_WINDOW_ICON_LARGEST:?set by the test}
window_sizes=()
for size in "${sizes[@]}"; do
    ((size <= window_icon_largest)) && window_sizes+=("$size")
done
[[ $icon_sizes == "$(printf '%s\n' "${window_sizes[@]}" | sort -n | xargs)" ]] ||
    fail "the title screen's icon comes at sizes \"$icon_sizes\", not ${window_sizes[*]}"
stop_program "while its title screen was shown"

echo "PASS: ${deb##*/}: its fields and ${#files[@]} files, lintian, the desktop entry, AppStream," \
    "copyright, changelog, man pages and icons; the packaged program shows \"$title_caption\""
