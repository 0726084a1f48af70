#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's «Paquete Debian» section, run as written in the repository's
# root, after ./run.sh has built the program alone: its commands make both
# packages, and apt would install them with everything they need (apt's
# simulation: this machine's own packages stay as they are).
#
# Usage: check_readme_package.sh SOURCE_DIR
set -uo pipefail
if (($# != 1)); then
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
fi
source=$1
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools cpack apt-get dpkg-deb

# The first sh block after the section's heading.
mapfile -t commands < <(awk '/^## Paquete Debian$/ { inside = 1 }
    inside && /^```sh$/ { block = 1; next }
    block && /^```$/ { exit }
    block { print }' "$source/README.md")
((${#commands[@]} > 0)) || fail "README.md has no commands under «Paquete Debian»"

log=$(mktemp /tmp/velmora-readme.XXXXXX)
trap 'rm -f "$log"' EXIT
cd "$source" || fail "no $source"
debs=()
for command in "${commands[@]}"; do
    echo "\$ $command"
    if [[ $command == "sudo apt install "* ]]; then
        read -ra debs <<<"${command#sudo apt install }"
        ((${#debs[@]} > 0)) || fail "the README installs nothing"
        for deb in "${debs[@]}"; do
            [[ -f $deb ]] || fail "the README installs $deb, which its commands did not make"
        done
        apt-get install --simulate "${debs[@]}" >"$log" 2>&1 || {
            cat "$log"
            fail "apt would not install ${debs[*]}"
        }
        continue
    fi
    # The commands run as written, the folder they move to kept for the next.
    eval "$command" || fail "the README's «$command» failed"
done
((${#debs[@]} == 2)) || fail "the README installs ${#debs[@]} packages, not velmora and velmora-lab"
for name in velmora velmora-lab; do
    printf '%s\n' "${debs[@]}" | grep -q "^\./${name}_" || fail "the README does not install $name"
done
echo "PASS: the README's «Paquete Debian» made ${debs[*]}, and apt would install them"
