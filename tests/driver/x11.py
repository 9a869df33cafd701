# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server, the one place that starts one, and what the checks do there: find a
window, click, type, take pictures and compare them. There is no window manager: windows are
found by their titles, and every window opens at the top left corner of the bare screen."""

import os
import re
import shutil
import socket
import struct
import subprocess
import time

from .core import WAIT, Failure, Server, poll, run


class Xvfb(Server):
    """A virtual X server on a display number it picks itself, ended on leaving. It never resets:
    by default an X server resets each time its last client leaves, and refuses the clients that
    come meanwhile (seen: 7 of 200 connections in a row), which a check's polls (xdotool, a
    screenshot) would make happen just as the game connects. Its screen (`size`) holds any window
    of the game's, or of Wine's."""
    def __init__(self, size="1024x768x24"):
        self.size = size

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        # Xvfb writes the display's number once it takes clients.
        with os.fdopen(read_end) as number:
            self.display = f":{number.readline().strip()}"
        if self.display == ":":
            raise RuntimeError("Xvfb did not start")
        self.variables = {"DISPLAY": self.display}
        # Handed out only once it answers an X client on both of the display's sockets.
        poll(lambda: answers(self.display) or self.process.poll() is not None,
             what=f"Xvfb on {self.display} does not answer")
        if self.process.poll() is not None:
            raise RuntimeError(f"Xvfb on {self.display} ended as it started")
        return self


def answers(display):
    """Whether an X server greets a client on the display's socket in the abstract namespace
    (which libxcb tries first) and on the one in /tmp/.X11-unix."""
    path = f"/tmp/.X11-unix/X{display.lstrip(':')}"
    for address in ("\0" + path, path):
        with socket.socket(socket.AF_UNIX) as client:
            client.settimeout(5)
            try:
                client.connect(address)
                # Little-endian, protocol 11.0, no authorisation.
                client.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
                if client.recv(1) != b"\1":  # 1 is Success
                    return False
            except OSError:
                return False
    return True


def magick(tool):
    """The command of an ImageMagick tool: ImageMagick 7 names its tools as commands of
    "magick", and warns about the old names."""
    if shutil.which("magick"):
        return ["magick"] if tool == "convert" else ["magick", tool]
    return [tool]


def on(display, *args, **kwargs):
    """Runs a command on the display: its standard output."""
    return run(args, env=dict(os.environ, DISPLAY=display), **kwargs)


def screenshot(display, png, window=None, crop=None):
    """Writes what a window (or the screen) shows to `png`; crop is (x, y, width, height)."""
    area = ["-crop", "{2}x{3}+{0}+{1}".format(*crop), "+repage"] if crop else []
    on(display, *magick("import"), "-window", window or "root", *area, png)
    return png


def steady(display, png, window=None, crop=None, pause=0.5, what="the picture keeps changing"):
    """Waits until two pictures of a window (or of the screen) `pause` seconds apart are the
    same: `png`, the later one."""
    then = png.with_name(f"{png.stem}.then.png")

    def same():
        screenshot(display, then, window, crop)
        time.sleep(pause)
        return not apart(then, screenshot(display, png, window, crop))

    poll(same, 30, what=what)
    return png


def apart(first, second, fuzz=None):
    """How many pixels two pictures differ in (by more than `fuzz` percent, if given)."""
    fuzz = ["-fuzz", f"{fuzz}%"] if fuzz else []
    metric = subprocess.run(magick("compare") + ["-metric", "AE", *fuzz, first, second, "null:"],
                            capture_output=True, text=True).stderr
    if not re.match(r"[0-9]", metric):  # the count first, maybe in exponent notation
        raise Failure(f"compare could not weigh {first} against {second}: {metric}")
    return int(float(metric.split()[0]))


def windows(display, title, visible=True):
    """The ids of the windows whose title contains `title`."""
    pattern = re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", title)
    visible = ["--onlyvisible"] if visible else []
    return on(display, "xdotool", "search", *visible, "--name", pattern, check=False).split()


def find_window(display, title, visible=True, timeout=WAIT):
    """The id of the first window whose title contains `title`, once there is one."""
    return poll(lambda: (windows(display, title, visible) or [None])[0], timeout,
                what=f'no window "{title}"')


def geometry(display, window):
    """A window's place on the screen and its size, with its menu bar: (x, y, width, height)."""
    shown = on(display, "xwininfo", "-id", window)
    return tuple(int(re.search(rf"{label}: *(-?\d+)", shown)[1])
                 for label in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                               "Height"))


def click(display, x, y, window=None):
    """A click of the left button at a point of a window, or of the screen."""
    on(display, "xdotool", "mousemove", *(["--window", window] if window else []), x, y,
       "click", "1")


def key(display, *keys, delay=0.1):
    """Types keys (xdotool's names), `delay` seconds apart, into the window that has the focus.
    "Alt" is pressed and released alone, as a hand does: it puts the window's menu bar under the
    keyboard, and Down then opens its menu."""
    steps = []
    for name in keys:
        steps += ["keydown", "Alt_L", "sleep", "0.3", "keyup", "Alt_L"] if name == "Alt" else \
            ["key", name]
        steps += ["sleep", delay]
    on(display, "xdotool", *steps)
