# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks of the installed program and of the Debian package:
# what both hold true of the desktop entry, the AppStream data, a man page
# and an icon picture, wherever they were installed.
#
# Provides: fail, require_tools, desktop_value, desktop_exec_program,
# check_desktop_entry, check_appstream, check_screenshots, check_man_page,
# icon_drawing, check_icon, check_icons.

fail() {
    echo "FAIL: $*"
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (scripts/ensure-packages.sh test installs it)"
    done
}

# The value of key $2 in the [Desktop Entry] group of the file $1.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# The program that an Exec value starts: its first argument, unquoted as
# the desktop entry rules say (string escapes first, then the quoting).
desktop_exec_program() {
    local line=$1 program='' i character
    if [[ $line != \"* ]]; then
        echo "${line%% *}"
        return
    fi
    line=${line//\\\\/\\} # the string escape of a backslash
    for ((i = 1; i < ${#line}; i++)); do
        character=${line:i:1}
        if [[ $character == "\\" ]]; then
            ((i++))
            program+=${line:i:1}
        elif [[ $character == '"' ]]; then
            break
        else
            program+=$character
        fi
    done
    echo "$program"
}

# The desktop entry $1 validates with no error, warning or hint, and names
# the program, its icon and its windows by the desktop id (its file name).
check_desktop_entry() {
    local desktop=$1 id report
    id=$(basename "$desktop" .desktop)
    [[ -f $desktop ]] || fail "no $desktop"
    report=$(desktop-file-validate "$desktop" 2>&1) ||
        fail "desktop-file-validate rejects $id.desktop: $report"
    [[ -z $report ]] || fail "desktop-file-validate has notes on $id.desktop: $report"
    local expected=(
        "Type=Application" "Name=Generación de Velmora" "Categories=Education;Math;"
        "Icon=$id" "StartupWMClass=$id" "StartupNotify=true" "Terminal=false")
    local pair actual
    for pair in "${expected[@]}"; do
        actual=$(desktop_value "$desktop" "${pair%%=*}")
        [[ $actual == "${pair#*=}" ]] || fail "${pair%%=*} is \"$actual\" in $id.desktop, expected \"${pair#*=}\""
    done
    [[ $(desktop_value "$desktop" Comment) == *números* ]] ||
        fail "the Comment of $id.desktop is not the Spanish description"
}

# The AppStream file $1, installed under the root $2, validates with no error
# or warning (pedantic notes are shown), as does the tree under $2 (the entry
# it launches is there); it launches the desktop entry $3 and provides the
# binaries named after it.
check_appstream() {
    local metainfo=$1 root=$2 id=$3
    shift 3
    local binaries=("$@") report status binary
    [[ -f $metainfo ]] || fail "no $metainfo"
    report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
    status=$?
    if ((status != 0)) || grep -qE '^[EW]: ' <<<"$report"; then
        echo "$report"
        fail "appstreamcli does not accept $(basename "$metainfo")"
    fi
    grep -E '^[IP]: ' <<<"$report" | sed 's/^/note from appstreamcli: /'
    report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || {
        echo "$report"
        fail "appstreamcli validate-tree does not accept the installed tree"
    }
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the AppStream data does not launch $id.desktop"
    for binary in "${binaries[@]}"; do
        grep -q "<binary>$binary</binary>" "$metainfo" || fail "the AppStream data does not provide $binary"
    done
    (($(grep -o '<binary>' "$metainfo" | wc -l) == ${#binaries[@]})) ||
        fail "the AppStream data provides other binaries than ${binaries[*]}"
    local element
    for element in '<name xml:lang="es">Generación de Velmora</name>' '<summary xml:lang="es">' \
        '<p xml:lang="es">' '<content_rating type="oars-1.1"/>'; do
        grep -qF "$element" "$metainfo" || fail "the AppStream data lacks $element"
    done
    if grep -qF '<screenshots>' "$metainfo"; then
        grep -qF '<screenshot type="default">' "$metainfo" || fail "the AppStream data has no default screenshot"
    fi
    # A web address only where the distributor gave one: none is made up.
    ! grep -qE 'example\.(org|com)|github\.com/velmora' "$metainfo" ||
        fail "the AppStream data names an address that does not exist"
}

# Every screenshot of the AppStream file $1 is a web address (software
# centres fetch them) of a picture that is in each of the folders after it.
check_screenshots() {
    local metainfo=$1 url folder
    shift
    local urls
    mapfile -t urls < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
    # Without a web folder for them the screenshots ship with the guide only.
    if ((${#urls[@]} == 0)); then
        for folder in "$@"; do
            [[ -f $folder/titulo.png ]] || fail "the guide's pictures are not in $folder"
        done
        return
    fi
    for url in "${urls[@]}"; do
        [[ $url == https://*/*.png ]] || fail "the screenshot $url is not a PNG picture on the web"
        for folder in "$@"; do
            [[ -f $folder/${url##*/} ]] || fail "the screenshot ${url##*/} is not in $folder"
        done
    done
}

# The man page $1 is the page $2 compressed, dated by the build with the
# source date $3 (YYYY-MM-DD), and man, groff and mandoc read it without a
# warning (mandoc's style notes on the source's long lines are not warnings).
check_man_page() {
    local page=$1 original=$2 date=$3 warnings
    [[ -f $page ]] || fail "no man page $page"
    [[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "\"$date\" is not a date for the man pages"
    cmp -s <(gzip -dc "$page") <(sed "s/@VELMORA_SOURCE_DATE@/$date/" "$original") ||
        fail "$page is not $(basename "$original") dated $date, compressed"
    warnings=$(gzip -dc "$page" | mandoc -T lint -W warning 2>&1)
    [[ -z $warnings ]] || fail "mandoc warns on $(basename "$page"): $warnings"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns on $(basename "$page"): $warnings"
    warnings=$(gzip -dc "$page" | groff -man -wall -Tutf8 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "groff warns on $(basename "$page"): $warnings"
}

# The drawing in the source tree $1 that the icon at size $2 comes from: the
# one made for the largest size not above it.
icon_drawing() {
    local source=$1 size=$2
    if ((size >= 48)); then
        echo "$source/data/velmora.svg"
    elif ((size >= 32)); then
        echo "$source/data/velmora-32.svg"
    elif ((size >= 24)); then
        echo "$source/data/velmora-24.svg"
    else
        echo "$source/data/velmora-16.svg"
    fi
}

# The picture $1 is a size $2 PNG with a transparent background and is the
# drawing $3 at that size, as librsvg renders it (in the scratch folder $4).
# Renderers smooth edges differently: Qt's pictures differ from librsvg's by
# a root mean square below 0.01 (none at the pixel-aligned 16, 24 and 32 px
# drawings), a wrong drawing or an enlarged smaller picture by 0.16 and more.
check_icon() {
    local icon=$1 size=$2 drawing=$3 scratch=$4 format reference difference
    format=$(identify -format '%m %wx%h %A' "$icon" 2>&1)
    [[ $format == "PNG ${size}x$size "[TB]* ]] || fail "$icon is \"$format\", not a ${size}x$size PNG with alpha"
    [[ $(identify -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' "$icon") == "0 1" ]] ||
        fail "the ${size}x$size icon's corner is not transparent or its centre not opaque"
    reference=$scratch/reference-$size.png
    rsvg-convert -w "$size" -h "$size" "$drawing" -o "$reference" || fail "rsvg-convert cannot render $drawing"
    difference=$(compare -metric RMSE "$icon" "$reference" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    [[ -n $difference ]] || fail "compare cannot compare the ${size}x$size icon with $drawing"
    awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' ||
        fail "the ${size}x$size icon differs from $(basename "$drawing") at that size by $difference (RMSE)"
}

# The icons of the hicolor theme in the share folder $1, whose failures call
# them $2 ("installed", "packaged"): the scalable one is data/velmora.svg of
# the source tree $3, and at each size after the sixth argument the PNG named
# after the desktop id $4 is the one drawn in the build under $5 and passes
# check_icon (in the scratch folder $6).
check_icons() {
    local share=$1 whose=$2 source=$3 id=$4 icon_root=$5 scratch=$6 size icon
    shift 6
    cmp -s "$share/icons/hicolor/scalable/apps/$id.svg" "$source/data/velmora.svg" ||
        fail "the $whose scalable icon is not data/velmora.svg"
    for size in "$@"; do
        icon=$share/icons/hicolor/${size}x$size/apps/$id.png
        cmp -s "$icon" "$icon_root/${size}x$size/apps/$id.png" ||
            fail "the $whose ${size}x$size icon is not the one drawn in the build"
        check_icon "$icon" "$size" "$(icon_drawing "$source" "$size")" "$scratch"
    done
}
