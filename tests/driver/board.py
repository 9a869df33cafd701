# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as the checks see it: where its widgets are, how its menu is walked, its board as an
assistive technology reads it and what it says to a screen reader.

In board.json, in pixels at 96 dpi: "board" holds points (x, y) and areas (x, y, width, height) of
the main window's client area, the "client_height" rows below the menu bar (whose height varies
with the platform); "help" and "about" hold those of the other two windows. The keys in
"menu_items" reach each item of the menu once a click on "menu_title" has opened it with no item
active. test_startup checks every one of them against the real windows."""

import json
import re
import subprocess
import time
from pathlib import Path

from . import x11
from .core import Failure

POSITIONS = json.loads((Path(__file__).parent / "board.json").read_text(encoding="utf-8"))
TITLES = POSITIONS["titles"]


def menu_keys(item, alt=False):
    """The keys that choose a menu item (xdotool's names) in a menu opened by a click on its
    title; with `alt`, from the keyboard alone: Alt puts the menu bar under the keyboard, and the
    first Down opens the menu on its first item, as it makes that one active after a click."""
    return ["Alt"] * alt + [*POSITIONS["menu_items"][item], "Return"]


class Board:
    """The game's main window on an X display."""
    def __init__(self, display, window):
        self.display, self.window = display, window

    def place(self, name):
        """A point or an area of the client area, in the window's pixels."""
        x, y, *size = POSITIONS["board"][name]
        menu = x11.geometry(self.display, self.window)[3] - POSITIONS["client_height"]
        return (x, y + menu, *size)

    def click(self, name):
        """A click on a point of the client area."""
        x11.click(self.display, *self.place(name)[:2], window=self.window)

    def choose(self, item, pause=0.5):
        """Chooses an item of the menu, `pause` seconds after opening it."""
        x11.click(self.display, *POSITIONS["menu_title"], window=self.window)
        time.sleep(pause)
        x11.key(self.display, *menu_keys(item))


def click(display, window, where, name):
    """A click on a widget of the help or about window."""
    x11.click(display, *POSITIONS[where][name], window=window)


def start(processes, command, env, log, where=""):
    """Starts the game (`command`, on the X display of `env`) among `processes`, all it writes
    going to the file `log`: the id of its board's window once shown, or a Failure with what it
    wrote (`where` saying in what setting it ran)."""
    with open(log, "w") as out:
        processes.start(command, env, stdout=out, stderr=subprocess.STDOUT)
    try:
        return x11.find_window(env["DISPLAY"], TITLES["board"])
    except TimeoutError as timeout:
        raise Failure(f"{timeout}{where}; the game wrote: {Path(log).read_text()}") from timeout


def ended(game, timeout=60):
    """Waits for the game (its process) to end once "Quitter" is chosen: a Failure unless it
    ends, with status 0."""
    try:
        status = game.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("Quitter did not end the game") from None
    if status:
        raise Failure(f"the game ended with status {status}")


# The boxes of the score sheet by their names (patterns), the upper ones first.
UPPER = ["des 1", "des 2", "des 3", "des 4", "des 5", "des 6"]
BOXES = UPPER + ["3 pareils", "4 pareils", "Full", r"Suite \(4\)", r"Suite \(5\)", "KAZOUMI!",
                 "Chance"]


# What the board shows an assistive technology (AT-SPI, UI Automation, a browser's accessibility
# tree), as (role, name) pairs; each of them names the roles its own way.
def matching(elements, pattern, role=None):
    """The names (of that role, if given) that `pattern` matches whole."""
    return [name for kind, name in elements if role in (None, kind) and re.fullmatch(pattern, name)]


def named(elements, pattern, role=None):
    """The one name (of that role, if given) that `pattern` matches whole."""
    found = matching(elements, pattern, role)
    if len(found) != 1:
        raise Failure(f"{len(found)} {role or 'element'}s named /{pattern}/ in {elements}")
    return found[0]


def faces(elements, role=None):
    """The faces the five dice show, "Dé 1 : 4" giving "4"."""
    return [named(elements, f"Dé {die} : .*", role).split(" : ", 1)[1] for die in range(1, 6)]


# What the game says after a roll: the faces, each held die marked, and when the rolls are used up.
DICE = re.compile("Dés : " + ", ".join([r"(\d)( gardé)?"] * 5) + r"\."
                  r"( Les trois lancers sont joués : choisissez une case\.)?")


def told_dice(message, elements, role=None, last=False):
    """Checks what the game said after a roll against the dice (`elements`): the faces they
    show, and with the `last` roll of a turn, that the rolls are used up. The faces, and which
    dice it said to be held (five booleans)."""
    said, shown = DICE.fullmatch(message), faces(elements, role)
    if not said or [said[2 * die + 1] for die in range(5)] != shown or bool(said[11]) != last:
        raise Failure(f"the game said {message!r}, the dice show {shown}"
                      + (" after the last roll" if last else ""))
    return shown, [bool(said[2 * die + 2]) for die in range(5)]


def told_score(message, elements, role=None, last=False):
    """Checks what the game said after a box was scored against the board (`elements`): the box
    and the total as the board shows them, maybe the bonus between, and with the `last` box, the
    end of the game with that total. The box's name, its points and the total."""
    said = re.fullmatch(r"(Case (.+?) : [^.]*)\.(?: bonus 35 points\.)? (Total : ([^.]*))\."
                        r"(?: Partie terminée : ([^.]*)\.)?", message)
    shown = said and (named(elements, re.escape(f"Case {said[2]} : ") + ".*", role),
                      named(elements, "Total : .*", role))
    if not said or (said[1], said[3]) != shown or bool(said[5]) != last or \
            said[5] not in (None, said[4]):
        raise Failure(f"the game said {message!r}, the board shows {shown}"
                      + (" after the last box" if last else ""))
    return said[2], int(said[1].split(" : ")[1].split()[0]), int(said[4].split()[0])
