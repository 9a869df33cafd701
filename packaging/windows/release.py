#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the Windows release from the cross-built kazoumi.exe: a folder with the stripped
executable, the game's licence, the licences of Qt and of every third-party library linked into
the executable, and LISEZMOI.txt; that folder as a zip, the same bytes from the same build; and
the installer NSIS makes of it (kazoumi.nsi)."""

import argparse
import json
import pathlib
import shutil
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from licences import stage_licences, staged_files, write_text, write_zip  # noqa: E402
# Static libraries linked besides Qt, with the Debian files that hold their licences: the MinGW-w64
# runtime (with its POSIX threads) and GCC's runtime, under its runtime library exception.
TOOLCHAIN_LICENCES = [
    (name, path, f"le support d'exécution de {name}")
    for name, path in (("MinGW-w64", "/usr/share/doc/mingw-w64-common/copyright"),
                       ("GCC", "/usr/share/doc/gcc-mingw-w64-base/copyright"))]
# Windows' text files end their lines with CR LF.
CRLF = "\r\n"


def stage_executable(exe, staged):
    """The stripped executable, at `staged`."""
    subprocess.run(["x86_64-w64-mingw32-strip", "-o", staged, exe], check=True)
    # strip writes the time into the COFF header that the linker was told to leave at zero, and
    # the header's checksum over it: both go back to zero (Windows checks the sum of drivers only).
    data = bytearray(staged.read_bytes())
    header = struct.unpack_from("<I", data, 0x3C)[0]
    struct.pack_into("<I", data, header + 8, 0)
    struct.pack_into("<I", data, header + 24 + 64, 0)
    staged.write_bytes(data)


def make_installer(args, stage, files, out):
    """The installer, from the staged files, with makensis."""
    # What the installer puts, and so what its uninstaller removes.
    nsis = out / "nsis"
    nsis.mkdir(exist_ok=True)
    install, remove, folders = [], [], set()
    for name in files:
        folder, _, base = name.rpartition("/")
        target = "$INSTDIR" + ("\\" + folder.replace("/", "\\") if folder else "")
        install += [f'SetOutPath "{target}"', f'File "/oname={base}" "{(stage / name).resolve()}"']
        remove.append(f'Delete "{target}\\{base}"')
        if folder:
            folders.add(target)
    remove += [f'RMDir "{folder}"' for folder in sorted(folders, reverse=True)]
    (nsis / "files.nsh").write_text("\n".join(install + ['SetOutPath "$INSTDIR"']) + "\n")
    (nsis / "unfiles.nsh").write_text("\n".join(remove) + "\n")
    setup = out / f"{args.name}-setup.exe"
    command = [args.makensis, "-V2", "-INPUTCHARSET", "UTF8", f"-DVERSION={args.version}",
               f"-DNUMERIC_VERSION={args.numeric_version}", f"-DSTAGE={stage.resolve()}",
               f"-DLISTS={nsis.resolve()}", f"-DICON={pathlib.Path(args.icon).resolve()}",
               f"-DPICTURES={pathlib.Path(args.pictures).resolve()}",
               f"-DOUTFILE={setup.resolve()}", str(HERE / "kazoumi.nsi")]
    # Kept for the Windows check, which makes the installer of a later version from it.
    (nsis / "makensis.json").write_text(json.dumps(command, indent=1) + "\n")
    subprocess.run(command, check=True)
    print(f"wrote {setup}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("exe", "map", "qt", "version", "numeric-version", "copying", "icon",
                   "pictures", "makensis", "out", "name"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    qt = pathlib.Path(args.qt).resolve()
    out = pathlib.Path(args.out)
    stage = out / args.name
    shutil.rmtree(stage, ignore_errors=True)
    (stage / "licences").mkdir(parents=True)

    stage_executable(args.exe, stage / "kazoumi.exe")
    write_text(stage / "COPYING.txt", pathlib.Path(args.copying).read_text(), CRLF)
    qt_version, libraries = stage_licences(
        stage, qt, pathlib.Path(args.map), "Windows", "kazoumi.exe", TOOLCHAIN_LICENCES, CRLF)
    readme = (HERE / "LISEZMOI.txt").read_text()
    for key, value in (("VERSION", args.version), ("QT_VERSION", qt_version),
                       ("LIBRARIES", "\n".join(libraries))):
        readme = readme.replace(f"@{key}@", value)
    write_text(stage / "LISEZMOI.txt", readme, CRLF)

    files = staged_files(stage)
    write_zip(stage, files, out / f"{args.name}.zip", args.name)
    make_installer(args, stage, files, out)


if __name__ == "__main__":
    main()
