# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the lists are read by the scripts that source this file
# Sourced by the scripts in this folder: installs the Debian packages a task needs when they are
# missing (as root through apt-get), or tells the user the one line that would.

# The packages every build needs: compiler, CMake with make (its default generator, only
# recommended by the cmake package), Qt and the font the windows are laid out for.
KAZOUMI_BUILD_PACKAGES=(g++ make cmake qt6-base-dev fonts-liberation2)
# What playing adds: Qt's Wayland plugin, so that on a Wayland desktop the game runs natively
# rather than through XWayland.
KAZOUMI_PLAY_PACKAGES=(qt6-wayland)
# What the tests add: the tools that build and check the Debian package (Debian's checker
# lintian among them), reuse, which checks that every file says its licence, and git, which gives
# the last commit's time to the package's files; Debian's Python for the script checks; and what
# keeps the code's habits: clang-format (19, as both Debian 12 and 13 have it), shellcheck and
# pyflakes.
KAZOUMI_TEST_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian reuse git python3
    clang-format-19 shellcheck pyflakes3)
# What the packaging test adds to compile the Windows executable's version record and icon: the
# MinGW-w64 resource compiler, and the C compiler whose preprocessor it runs on <winver.h> (the
# POSIX-threads one, which the Windows build uses too).
KAZOUMI_RESOURCE_COMPILER_PACKAGES=(binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-posix)
# What the Windows build adds: MinGW-w64 with POSIX threads, its tools, Ninja, the source package
# tools for Debian's qtbase, Python and NSIS for the release; and what its checks run the game,
# the installer and the tests with under X (with a window manager, which Wine 10 needs).
KAZOUMI_CROSS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-tools ninja-build dpkg-dev patch python3 nsis
    wine64 fonts-wine xvfb evilwm xdotool x11-utils imagemagick)
# What the arm64 build adds (scripts/arm64): the aarch64 cross compiler, Debian's Qt for arm64
# (from the arm64 architecture, which ensure_architecture adds; its build tools, moc and the rest,
# are the host's) and QEMU, which runs the arm64 tests here; qemu-user-binfmt has the kernel hand
# it the arm64 programs that a test starts of itself (tests/arm64/qemu-run says what
# python3-seccomp is for); with the native build's Qt and font, Ninja, and the tools CPack makes
# the Debian package with.
KAZOUMI_ARM64_PACKAGES=(g++-aarch64-linux-gnu qt6-base-dev:arm64 qemu-user qemu-user-binfmt
    python3-seccomp qt6-base-dev fonts-liberation2 ninja-build dpkg-dev file)
# What the web build adds: Emscripten (with its clang and Node.js), Ninja, the source package tools
# for Debian's qtbase and Python; and what its check plays the page in: Chromium and the
# WebSocket client of its DevTools protocol, and ImageMagick to compare its dice with the desktop's.
KAZOUMI_WEB_PACKAGES=(emscripten nodejs ninja-build dpkg-dev patch python3 chromium
    python3-websocket imagemagick)
# What the Wayland test adds: a headless compositor and Qt's Wayland plugin to run the game
# natively, and an X server with ImageMagick, xdotool and the X utilities for the X11 window to
# compare with; and, for the look on a light and a dark desktop, Qt's GTK platform theme.
KAZOUMI_WAYLAND_PACKAGES=(weston qt6-wayland xvfb x11-utils xdotool imagemagick
    qt6-gtk-platformtheme)
# What the screen reader test adds: Orca and the AT-SPI bus with its Python bindings, a private X
# server and D-Bus session, and the keyboard.
KAZOUMI_SCREENREADER_PACKAGES=(orca python3-pyatspi at-spi2-core dbus-x11 xvfb xdotool)
# What the checks under Valgrind add (the valgrind test, which .ci/run runs).
KAZOUMI_VALGRIND_PACKAGES=(valgrind)
# What the event fuzzer adds: clang, and its runtime with libFuzzer and the sanitizers (only
# recommended by clang, so named here).
KAZOUMI_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What scripts/screenshot adds: a virtual X server, the X tools that find, click and capture the
# windows, and ImageMagick, which writes the PNG files.
KAZOUMI_SCREENSHOT_PACKAGES=(xvfb x11-utils xdotool imagemagick)
# What bench/run adds: a virtual X server, the X tools that click and look at its windows
# (xdotool, xwininfo, xwd), the X client library of the window-mapping watcher, and Google
# Benchmark.
KAZOUMI_BENCH_PACKAGES=(xvfb xdotool x11-utils x11-apps libxcb1-dev libbenchmark-dev)
# What proving the README's commands on bare Debian systems needs (scripts/fresh-check):
# debootstrap, and the X server, tools and Python that show and end the game in the bare root;
# and ImageMagick, which takes the arm64 game's picture there and compares it with the native one.
KAZOUMI_FRESH_CHECK_PACKAGES=(debootstrap xvfb xdotool x11-utils python3 imagemagick)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        # Several lists name the same package: ask for it once.
        [[ " ${missing[*]} " == *" $package "* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        if ! { DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
                -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null; }; then
            echo "apt-get could not install ${missing[*]}" >&2
            return 1
        fi
    else
        echo "Some packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# Adds a foreign architecture to dpkg (ensure_architecture arm64), whose packages are then named
# NAME:ARCH; the next ensure_packages fetches its package lists. Nothing happens when dpkg has it.
ensure_architecture() {
    local architecture=$1
    [ "$(dpkg --print-architecture)" = "$architecture" ] && return 0
    dpkg --print-foreign-architectures | grep -qx "$architecture" && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Adding the $architecture architecture to dpkg"
        dpkg --add-architecture "$architecture"
    else
        echo "dpkg lacks the $architecture architecture. Add it with:" >&2
        echo "  sudo dpkg --add-architecture $architecture" >&2
        return 1
    fi
}

# Has the kernel run arm64 programs through QEMU's entry in binfmt_misc: scripts/arm64's ctest
# starts each test under qemu-aarch64, but a test that starts a program of itself (test_shutdown)
# has the kernel run it, as it runs every program of an arm64 root (scripts/fresh-check --arm64).
# qemu-user-binfmt names the entry in binfmt.d; systemd registers it at boot, a machine without
# systemd (a container, CI's virtual machine) does here.
register_qemu() {
    local entry=/proc/sys/fs/binfmt_misc
    [ -f $entry/qemu-aarch64 ] && grep -qx enabled $entry/qemu-aarch64 && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The kernel cannot run arm64 programs. As root:" >&2
        echo "  /lib/systemd/systemd-binfmt /usr/lib/binfmt.d/qemu-aarch64.conf" >&2
        return 1
    fi
    [ -f $entry/register ] || mount -t binfmt_misc binfmt_misc $entry
    [ -f $entry/qemu-aarch64 ] || cat /usr/lib/binfmt.d/qemu-aarch64.conf >$entry/register
    echo 1 >$entry/qemu-aarch64
    echo "Registered QEMU for arm64 programs with the kernel (binfmt_misc)"
}

# Configures and builds one preset in its build folder, kept between runs:
#   build_preset PRESET [--fresh] [-DNAME=VALUE...] [--target TARGET...]
# --fresh (a new cache) and the -D options go to the configuring, the rest to the build.
build_preset() {
    local preset=$1 configure_options=() build_options=() option
    shift
    for option in "$@"; do
        case $option in
        -D* | --fresh) configure_options+=("$option") ;;
        *) build_options+=("$option") ;;
        esac
    done
    cmake --preset "$preset" "${configure_options[@]}" >/dev/null &&
        cmake --build --preset "$preset" --parallel "$(nproc)" "${build_options[@]}"
}
