#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Completes the web page's folder as a release: the game's licence, the licences of Qt, of every
third-party library linked into kazoumi.wasm, of Emscripten's runtime and of the fonts it carries,
and LISEZMOI.txt; then that folder as a zip, the same bytes from the same build."""

import argparse
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from licences import stage_licences, staged_files, write_text, write_zip  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("page", "map", "qt", "version", "copying", "font-licence"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    page = pathlib.Path(args.page)
    shutil.rmtree(page / "licences", ignore_errors=True)
    (page / "licences").mkdir()
    write_text(page / "COPYING.txt", pathlib.Path(args.copying).read_text())
    others = [("Emscripten", "/usr/share/doc/emscripten/copyright",
               "le support d'exécution d'Emscripten (sa bibliothèque C et C++)"),
              ("Liberation", args.font_licence, "les polices Liberation Sans")]
    qt_version, libraries = stage_licences(page, pathlib.Path(args.qt).resolve(),
                                           pathlib.Path(args.map), "WebAssembly",
                                           "kazoumi.wasm", others)
    readme = (HERE / "LISEZMOI.txt").read_text()
    for key, value in (("VERSION", args.version), ("QT_VERSION", qt_version),
                       ("LIBRARIES", "\n".join(libraries))):
        readme = readme.replace(f"@{key}@", value)
    write_text(page / "LISEZMOI.txt", readme)
    write_zip(page, staged_files(page), page.with_name(page.name + ".zip"), page.name)


if __name__ == "__main__":
    main()
