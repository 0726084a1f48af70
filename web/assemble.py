#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together from web/ and the built module: the static folder
(index.html, its script, style and worker, the module's .js and .wasm, the
fonts with their licence) and the single file, which carries all of them
inside (the fonts as data: addresses, the worker's script as text)."""

import argparse
import base64
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
FONTS = ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"]
STYLE_LINK = '<link rel="stylesheet" href="velmora.css">'
SCRIPT_TAG = '<script src="velmora.js"></script>'
PICTURES_TAG = '<script src="pictures.js"></script>'


def build_folder(module, fonts, licence, site):
    if site.exists():
        shutil.rmtree(site)
    (site / "fonts").mkdir(parents=True)
    for name in ["index.html", "velmora.css", "velmora.js", "pictures.js", "worker.js"]:
        shutil.copyfile(HERE / name, site / name)
    for name in ["velmora-core.js", "velmora-core.wasm"]:
        shutil.copyfile(module / name, site / name)
    for name in FONTS:
        shutil.copyfile(fonts / name, site / "fonts" / name)
    shutil.copyfile(licence, site / "fonts" / "LICENCIA")


def inline_script(text):
    # Nothing inside may close the element early.
    if "</script" in text.lower():
        raise SystemExit("a script holds </script>: it cannot go inline")
    return text


def build_single(module, fonts, single):
    style = (HERE / "velmora.css").read_text(encoding="utf-8")
    for name in FONTS:
        data = base64.b64encode((fonts / name).read_bytes()).decode("ascii")
        style = style.replace(f'url("fonts/{name}")', f'url("data:font/ttf;base64,{data}")')
    worker = (module / "velmora-core-single.js").read_text(encoding="utf-8") + "\n" + (
        HERE / "worker.js").read_text(encoding="utf-8")
    page = (HERE / "index.html").read_text(encoding="utf-8")
    for tag in (STYLE_LINK, SCRIPT_TAG, PICTURES_TAG):
        if tag not in page:
            raise SystemExit(f"index.html lacks {tag}")
    page = page.replace(STYLE_LINK, f"<style>\n{style}</style>")
    page = page.replace(
        PICTURES_TAG, f'<script>\n{inline_script((HERE / "pictures.js").read_text(encoding="utf-8"))}</script>')
    page = page.replace(
        SCRIPT_TAG,
        f'<script id="velmora-worker" type="text/plain">\n{inline_script(worker)}</script>\n'
        f'<script>\n{inline_script((HERE / "velmora.js").read_text(encoding="utf-8"))}</script>')
    single.parent.mkdir(parents=True, exist_ok=True)
    single.write_text(page, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--module", type=pathlib.Path, required=True, help="the folder of the built module")
    parser.add_argument("--fonts", type=pathlib.Path, required=True, help="the folder of Liberation Sans")
    parser.add_argument("--font-licence", type=pathlib.Path, required=True)
    parser.add_argument("--site", type=pathlib.Path, required=True, help="the static folder to write")
    parser.add_argument("--single", type=pathlib.Path, required=True, help="the single file to write")
    arguments = parser.parse_args()
    build_folder(arguments.module, arguments.fonts, arguments.font_licence, arguments.site)
    build_single(arguments.module, arguments.fonts, arguments.single)


if __name__ == "__main__":
    main()
