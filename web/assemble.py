#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together from web/ and the built module: the static folder
(index.html, its scripts, style and worker, the module's .js and .wasm, the
fonts with their licence, the guide's pictures) and the single file, which
carries all of them inside (the fonts and pictures as data: addresses, the
worker's script as text). Both hold the guide, docs/guia.md rendered."""

import argparse
import base64
import pathlib
import re
import shutil

import markdown

HERE = pathlib.Path(__file__).resolve().parent
FONTS = ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"]
GUIDE = HERE.parent / "docs" / "guia.md"
STYLE_LINK = '<link rel="stylesheet" href="velmora.css">'
# In the order the page loads them: the companion's views register before
# the page starts.
SCRIPTS = ["companion.js", "pictures.js", "practice.js", "velmora.js"]
GUIDE_SLOT = '<template id="velmora-guia"></template>'
PICTURE = re.compile(r'src="(img/[^"/]+\.png)"')


def guide_html():
    """docs/guia.md as HTML; its pictures keep their addresses (img/…) and
    their alternative texts."""
    html = markdown.markdown(GUIDE.read_text(encoding="utf-8"), extensions=["tables"])
    if "</template" in html.lower():
        raise SystemExit("the guide holds </template>: it cannot go inline")
    return html


def with_guide(page, html):
    if GUIDE_SLOT not in page:
        raise SystemExit(f"index.html lacks {GUIDE_SLOT}")
    return page.replace(GUIDE_SLOT, f'<template id="velmora-guia">\n{html}\n</template>')


def build_folder(module, fonts, licence, site):
    if site.exists():
        shutil.rmtree(site)
    (site / "fonts").mkdir(parents=True)
    for name in ["velmora.css", "worker.js", *SCRIPTS]:
        shutil.copyfile(HERE / name, site / name)
    html = guide_html()
    (site / "img").mkdir()
    for picture in sorted(set(PICTURE.findall(html))):
        shutil.copyfile(GUIDE.parent / picture, site / picture)
    page = (HERE / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(with_guide(page, html), encoding="utf-8")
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
    html = PICTURE.sub(lambda found: 'src="data:image/png;base64,' + base64.b64encode(
        (GUIDE.parent / found.group(1)).read_bytes()).decode("ascii") + '"', guide_html())
    page = with_guide((HERE / "index.html").read_text(encoding="utf-8"), html)
    tags = [f'<script src="{name}"></script>' for name in SCRIPTS]
    for tag in (STYLE_LINK, *tags):
        if tag not in page:
            raise SystemExit(f"index.html lacks {tag}")
    page = page.replace(STYLE_LINK, f"<style>\n{style}</style>")
    # The worker's script first: velmora.js reads it as it loads.
    page = page.replace(tags[0], f'<script id="velmora-worker" type="text/plain">\n{inline_script(worker)}</script>\n'
                        + tags[0])
    for name, tag in zip(SCRIPTS, tags):
        page = page.replace(tag, f'<script>\n{inline_script((HERE / name).read_text(encoding="utf-8"))}</script>')
    single.parent.mkdir(parents=True, exist_ok=True)
    single.write_text(page, encoding="utf-8")


TOP_LEVEL_NAME = re.compile(r"^(?:async\s+)?(?:function\s+|(?:const|let|var|class)\s+)([A-Za-z_$][\w$]*)", re.M)


def check_names_apart():
    """The page's scripts share one global scope: a name two of them define
    would be the later one's in both, silently."""
    defined = {}
    for name in SCRIPTS:
        for found in TOP_LEVEL_NAME.findall((HERE / name).read_text(encoding="utf-8")):
            if found in defined and defined[found] != name:
                raise SystemExit(f"{found} is defined in both {defined[found]} and {name}")
            defined[found] = name


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--module", type=pathlib.Path, required=True, help="the folder of the built module")
    parser.add_argument("--fonts", type=pathlib.Path, required=True, help="the folder of Liberation Sans")
    parser.add_argument("--font-licence", type=pathlib.Path, required=True)
    parser.add_argument("--site", type=pathlib.Path, required=True, help="the static folder to write")
    parser.add_argument("--single", type=pathlib.Path, required=True, help="the single file to write")
    arguments = parser.parse_args()
    check_names_apart()
    build_folder(arguments.module, arguments.fonts, arguments.font_licence, arguments.site)
    build_single(arguments.module, arguments.fonts, arguments.single)


if __name__ == "__main__":
    main()
