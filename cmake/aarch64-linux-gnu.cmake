# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit ARM Linux (Raspberry Pi OS, ARM Chromebooks) with Debian's aarch64
# cross compiler, against Debian's own Qt for arm64 installed beside the host's (multiarch:
# dpkg's arm64 architecture, scripts/arm64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries in /usr/lib/aarch64-linux-gnu, their CMake packages in its
# cmake/ folder and Qt's headers in /usr/include/aarch64-linux-gnu: searched first under the
# cross compiler's own tree, then under /usr, always in the aarch64 folders. Qt's build tools
# (moc, rcc, uic) are the host's.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# The tests run under QEMU's user emulation (tests/arm64/qemu-run says why through a wrapper). The
# arm64 C library of multiarch has its loader where an arm64 system has it (/lib), and its libraries
# are in the host's loader cache, so QEMU needs no root of its own (-L).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/arm64/qemu-run)
