#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of velmora-lab, run as bash runs it on a Tab: after the
# program's name it offers the orders, after «generar» the eight methods (the
# man page's names), after a dash each order's options, and file names where
# an option takes a path, the words of --formato and --decimal; and, in an
# interactive bash, a folder completed with its «/» and a name with blanks
# escaped.
#
# Usage: check_completion.sh COMPLETION_FILE VELMORA_LAB
set -uo pipefail
if (($# != 2)); then
    echo "usage: $0 COMPLETION_FILE VELMORA_LAB" >&2
    exit 2
fi
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# shellcheck source=/dev/null
source "$1" || fail "bash cannot read $1"
program=$(realpath "$2")
completion=$(realpath "$1")
scratch=$(mktemp -d /tmp/velmora-completion.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# Prints what a Tab offers after the words given, the last being the one
# being typed.
offers() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _velmora_lab
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
# Every word of the blank-separated list $2 is among the offers $1.
expect_offers() {
    local got=$1 wanted=$2 word
    for word in $wanted; do
        grep -qxF -- "$word" <<<"$got" || fail "no «$word» among the offers: $(xargs <<<"$got")"
    done
}

expect_offers "$(offers '')" "generar pruebas tablas ciclo teoria desarrollo repetir"
expect_offers "$(offers ge)" "generar"
[[ $(offers ge) == generar ]] || fail "«ge» completes to $(offers ge | xargs), not generar alone"
expect_offers "$(offers -)" "--help --ayuda --version"
methods="lineal multiplicativo aditivo cuadratico cuadrados-medios productos-medios multiplicador-constante bbs"
expect_offers "$(offers generar '')" "$methods"
[[ $(offers generar '' | wc -l) == 8 ]] || fail "«generar» offers more than the eight methods: $(offers generar '' | xargs)"
expect_offers "$(offers ciclo '')" "$methods"
expect_offers "$(offers desarrollo '')" "$methods"
expect_offers "$(offers desarrollo --)" "--cantidad --formato --decimal --help"
[[ $(offers desarrollo --formato '') == $'json\ntexto\ntsv' ]] ||
    fail "«desarrollo --formato» offers $(offers desarrollo --formato '' | xargs)"
[[ $(offers generar mu) == $'multiplicador-constante\nmultiplicativo' ]] ||
    fail "«generar mu» offers $(offers generar mu | xargs)"
expect_offers "$(offers generar --)" "--cantidad --formato --bdl --help"
expect_offers "$(offers pruebas --)" "--alfa --formato --estricto --decimal --resumen"
expect_offers "$(offers tablas --)" "--alfa"
# After the method come the boxes' texts: no method again.
[[ -z $(offers generar lineal '') || $(offers generar lineal '' | grep -c lineal) == 0 ]] ||
    fail "after the method a Tab offers methods again"
# Paths: a data file for «pruebas», the file of --bdl.
touch "$scratch/Datos.bdl"
expect_offers "$(offers pruebas "$scratch/Da")" "$scratch/Datos.bdl"
expect_offers "$(offers generar --bdl "$scratch/Da")" "$scratch/Datos.bdl"
# The words an option takes, as each order's help shows them.
[[ $(offers generar --formato '') == $'json\nlista\ntsv' ]] || fail "«generar --formato» offers $(offers generar --formato '' | xargs)"
[[ $(offers pruebas --formato t) == $'texto\ntsv' ]] || fail "«pruebas --formato t» offers $(offers pruebas --formato t | xargs)"
[[ $(offers ciclo --formato '') == $'json\ntexto' ]] || fail "«ciclo --formato» offers $(offers ciclo --formato '' | xargs)"
expect_offers "$(offers repetir '')" "$methods"
[[ $(offers repetir --semillas '') == $'bloques\nconsecutivas' ]] || fail "«repetir --semillas» offers $(offers repetir --semillas '' | xargs)"
for order in generar pruebas; do
    [[ $(offers "$order" --decimal '') == $'coma\npunto' ]] || fail "«$order --decimal» offers $(offers "$order" --decimal '' | xargs)"
done
[[ -z $(offers pruebas --alfa '') ]] || fail "«--alfa» offers $(offers pruebas --alfa '' | xargs)"

# bash itself inserts the names, as -o filenames asks: a folder ends in «/»
# and a name with a blank is escaped, so that the line holds one argument.
[[ $(complete -p velmora-lab) == *"-o filenames"* ]] || fail "the completion is not registered with -o filenames"
if command -v script >/dev/null; then
    mkdir -p "$scratch/clase/José Pérez" "$scratch/clase/otra"
    # Each line is completed, then run with printf put before it.
    typed=$(
        cd "$scratch/clase" &&
            {
                printf 'PATH=%q:$PATH; source %q\n' "$(dirname "$program")" "$completion"
                printf 'velmora-lab gen\t\001printf "<%%s>\\n" \n'
                printf 'velmora-lab pruebas Jo\t\001printf "<%%s>\\n" \n'
                printf 'velmora-lab pruebas ot\t\001printf "<%%s>\\n" \n'
                printf 'exit\n'
            } | INPUTRC=/dev/null TERM=dumb timeout 20 script -qec "bash --norc --noprofile -i" /dev/null | tr -d '\r'
    )
    grep -qxF '<generar>' <<<"$typed" || fail "the interactive bash does not complete the orders: $typed"
    grep -qxF '<José Pérez/>' <<<"$typed" || fail "«José Pérez» is not completed as one escaped folder: $typed"
    grep -qxF '<otra/>' <<<"$typed" || fail "a folder is not completed with its «/»: $typed"
fi
echo "PASS: the completion offers velmora-lab's orders, methods, options, their words and files"
