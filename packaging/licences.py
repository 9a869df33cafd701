# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a release of a program linked with the static Qt ships beside it: the licences of Qt and
of every third-party library whose code the linker took (by its map), and the zip of the release's
folder, the same bytes from the same files. Used by the Windows and the web releases."""

import json
import pathlib
import posixpath
import re
import subprocess
import zipfile

# The zip's entries all carry this time, so that two builds give the same bytes.
ZIP_TIME = (2000, 1, 31, 0, 0, 0)


def linked_sources(qt, link_map):
    """The source files, relative to Qt's source folder, of the objects the linker took from
    Qt's static libraries: those compiled and those they include."""
    sources = qt / "share/kazoumi-sources"
    # Which object each static library holds, and which sources each object was made from.
    objects = {}
    for line in (sources / "objects.txt").read_text().splitlines():
        obj, source = line.split(" ", 1)
        objects.setdefault(obj, set()).add(source)
    members = {}
    ninja = subprocess.run(["gzip", "-dc", sources / "build.ninja.gz"], check=True,
                           capture_output=True, text=True).stdout
    for line in ninja.splitlines():
        found = re.match(r"build (\S+\.a): \S*STATIC_LIBRARY_LINKER\S* (.*)", line)
        if found:
            library = pathlib.PurePosixPath(found[1]).name
            for obj in found[2].split("||")[0].split():
                members.setdefault((library, pathlib.PurePosixPath(obj).name), set()).update(
                    objects.get(obj, ()))
    linked = set()
    text = link_map.read_text(errors="replace")
    for library, member in set(re.findall(r"([^\s()]+\.a)\(([^\s()]+)\)", text)):
        linked |= members.get((pathlib.PurePosixPath(library).name, member), set())
    return linked


def linked_attributions(qt, link_map):
    """Qt's third-party attributions whose code is in the executable, each with its folder."""
    sources = qt / "share/kazoumi-sources"
    linked = linked_sources(qt, link_map)
    found = {}
    for attribution in sorted(sources.glob("**/qt_attribution.json")):
        folder = attribution.parent.relative_to(sources).as_posix()
        entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            # An entry names its files (a list, or one string of names; they may lie in a
            # folder beside), or stands for its whole folder.
            paths = entry.get("Files") or entry.get("Path") or ""
            if isinstance(paths, str):
                paths = paths.split()
            prefixes = [posixpath.normpath(f"{folder}/{path}") for path in paths] or [f"{folder}/"]
            if any(source.startswith(prefix) for source in linked for prefix in prefixes):
                found[entry["Id"]] = (entry, attribution.parent)
    return found


def licence(entry):
    return entry.get("LicenseId") or entry.get("License", "")


def licence_text(entry, folder, licences):
    """The licence file of one attribution, led by what it is and whose."""
    copyright = entry.get("Copyright", "")
    if isinstance(copyright, list):
        copyright = "\n".join(copyright)
    lines = [entry["Name"] + (f" {entry['Version']}" if entry.get("Version") else ""),
             entry.get("Homepage", ""), "", copyright.strip(), "",
             f"Licence : {licence(entry)}", ""]
    names = entry.get("LicenseFiles", [entry.get("LicenseFile")])
    files = [folder / name for name in names if name]
    if not files:
        # An attribution that names no file of its own takes the texts of the licences it is
        # under from Qt's LICENSES folder, one file an SPDX identifier.
        identifiers = set(re.findall(r"[\w.+-]+", licence(entry))) - {"AND", "OR", "WITH"}
        files = [licences / f"{name}.txt" for name in sorted(identifiers)
                 if (licences / f"{name}.txt").is_file()]
    for path in files:
        lines += ["-" * 72, path.resolve().read_text(errors="replace")]
    return "\n".join(line for line in lines) + "\n"


def write_text(path, text, newline="\n"):
    """A text file in UTF-8, its lines ended by `newline` (Windows' text files end them with
    CR LF)."""
    path.write_bytes(text.replace("\r\n", "\n").replace("\n", newline).encode("utf-8"))


def stage_licences(stage, qt, link_map, platform, program, others, newline="\n"):
    """The licences of Qt (with its `platform` plugin) and of everything else linked into the
    `program` file, in the stage's licences/, with `others` ((name, file, what it is) each) last:
    Qt's version, and the lines of LISEZMOI.txt that name them."""
    sources = qt / "share/kazoumi-sources"
    qt_version = json.loads((qt / "modules/Core.json").read_text())["version"]
    lgpl = sources / "LICENSES/LGPL-3.0-only.txt"
    write_text(stage / "licences/Qt.txt", (
        f"Qt {qt_version} (Qt Core, Qt GUI, Qt Widgets et le module de plate-forme "
        f"{platform})\n"
        "https://www.qt.io\n\n"
        "Copyright (C) The Qt Company Ltd. et les autres contributeurs de Qt.\n\n"
        "Qt est distribué ici sous la licence publique générale limitée GNU, version 3\n"
        "(LGPL-3.0-only), ci-dessous ; la GPL version 3 qu'elle complète est dans COPYING.txt.\n"
        f"Qt est lié statiquement à {program} : LISEZMOI.txt dit où trouver le source "
        "du jeu\net de Qt, et comment refaire le programme avec un autre Qt.\n\n"
        + "-" * 72 + "\n" + lgpl.read_text()), newline)
    libraries = ["- Qt " + qt_version + " (LGPL-3.0-only) : licences/Qt.txt"]
    for name, (entry, folder) in sorted(linked_attributions(qt, link_map).items()):
        write_text(stage / f"licences/{name}.txt",
                   licence_text(entry, folder, sources / "LICENSES"), newline)
        libraries.append(f"- {entry['Name']} ({licence(entry)}) : licences/{name}.txt")
    for name, path, what in others:
        write_text(stage / f"licences/{name}.txt", pathlib.Path(path).read_text(), newline)
        libraries.append(f"- {what} : licences/{name}.txt")
    return qt_version, libraries


def write_zip(stage, files, path, name):
    """The staged files in a zip, under the folder `name`: the same bytes from the same files."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for file in files:
            info = zipfile.ZipInfo(f"{name}/{file}", ZIP_TIME)
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, (stage / file).read_bytes())
    print(f"wrote {path}")


def staged_files(stage):
    """Every file under the stage, as paths relative to it, in order."""
    return sorted(path.relative_to(stage).as_posix() for path in stage.rglob("*")
                  if path.is_file())
