#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page: the core compiled to WebAssembly with Debian's
# emscripten, the static folder build-web/sitio/ (any web server can serve
# it) and the single file build-web/velmora.html (it opens from disk); then
# serves the folder on http://127.0.0.1:8000/ until Ctrl+C. With --paquete,
# instead of serving, it packs the folder as the Debian package velmora-web
# (cmake/WebPackage.cmake) into build-web/.
#
# Usage: ./web.sh [--solo-construir | --paquete]
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
out="$root/build-web"
jobs=${VELMORA_JOBS:-4}
serve=1 package=0
case "${1:-}" in
    "") ;;
    --solo-construir) serve=0 ;;
    --paquete) serve=0 package=1 ;;
    *) echo "Uso: $0 [--solo-construir | --paquete]" >&2; exit 2 ;;
esac

"$root/scripts/ensure-packages.sh" web

# emscripten's optimiser needs acorn, which node does not find where Debian
# installs it.
# (awk reads the whole list: a reader that stops early makes dpkg fail with
# SIGPIPE, and the script with it.)
acorn=$(dpkg -L node-acorn | awk '/\/acorn\/package\.json$/ && !found { print; found = 1 }')
NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

# The header-only libraries the core takes from the host, as links in a
# prefix of their own: the host's /usr/include would hide emscripten's C
# library headers.
prefix="$out/prefix"
mkdir -p "$prefix/include" "$prefix/share/cmake"
for headers in boost fmt nlohmann; do
    ln -sfn "/usr/include/$headers" "$prefix/include/$headers"
done
ln -sfn /usr/share/cmake/nlohmann_json "$prefix/share/cmake/nlohmann_json"

# Exceptions are thrown and caught in the core: on at compile and link time.
emcmake cmake -S "$root" -B "$out/module" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_GUI=OFF -DVELMORA_LAB=OFF -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=OFF -DVELMORA_TESTS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBoost_NO_BOOST_CMAKE=ON \
    -DCMAKE_CXX_FLAGS=-fexceptions >/dev/null
cmake --build "$out/module" -j "$jobs" --target velmora_module velmora_module_single

# Debian's python3, which has the python3-markdown that renders the guide
# (another python3 earlier on PATH may lack it).
/usr/bin/python3 "$root/web/assemble.py" --module "$out/module/web" --fonts /usr/share/fonts/truetype/liberation2 \
    --font-licence /usr/share/doc/fonts-liberation2/copyright --site "$out/sitio" --single "$out/velmora.html"
echo "La página: $out/sitio/ (la carpeta) y $out/velmora.html (un solo archivo)"

if ((package)); then
    cmake -DSITE="$out/sitio" -DOUTPUT="$out" -P "$root/cmake/WebPackage.cmake"
fi

if ((serve)); then
    echo "Sirviendo en http://127.0.0.1:8000/ (Ctrl+C termina)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out/sitio" 8000
fi
