#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole game played with the keyboard only, under the Orca screen reader.

Starts a private X server, a D-Bus session, the AT-SPI bus, Orca (writing what it speaks to its
debug file) and the game, then plays a turn with key presses alone: Space on "go!" and on "stop",
Tab to a hold box and Space, Shift+Tab back to the roll button, two more rolls, Shift+Tab to the
"Chance" box and Space. It checks what Orca said against what the game shows, read through AT-SPI:
the five faces once after each stop (and never while the dice spin), the held die, the score and
the total after each commit, in French ("0 point", "2 points"). Each commit gives the focus back
to "go!". The other twelve turns are one roll and Space on the next free box, until the end of the
game is said with the final total; then Alt, Down and Return choose "Reset" from the menu, spoken
as "Menu", and the new game is said with "go!" taking the focus. Every process it starts is
ended when it leaves, whatever happened.

Usage: orca_turn.py GAME_EXECUTABLE
"""

import re
import subprocess
import sys

from driver import atspi, board, core, x11
from driver.core import Failure

# "SPEECH OUTPUT: 'text'", then maybe " voice=name" and the voice's settings in braces.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?: ?\{.*\})?\s*$")
# The roll button taking the focus, named with its role.
GO = r"^go! (push )?button"


def utterances(log):
    """What Orca said, read from its debug file as it grows."""
    try:
        lines = log.read_text(encoding="utf-8", errors="replace").splitlines()
    except FileNotFoundError:
        return []
    return [match.group(1) for line in lines if (match := UTTERANCE.search(line))]


class Player:
    """The keyboard in the game's window, and what Orca says of each key checked against what the
    game shows through AT-SPI (`elements`)."""

    def __init__(self, game, folder, session):
        """Starts Orca, then the game with the keyboard's focus, once Orca has said "go!"."""
        self.speech = core.Heard(lambda: utterances(folder / "orca-debug.txt"), "Orca")
        session.orca(folder / "orca-debug.txt", folder / "orca-output.txt")
        self.speech.next(r".", "anything (it did not start)")
        self.display = session.env["DISPLAY"]
        window = board.start(session, [game], dict(session.env, QT_QPA_PLATFORM="xcb",
                                                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                             folder / "game.log")
        # No window manager gives the window the keyboard: xdotool does.
        x11.on(self.display, "xdotool", "windowfocus", "--sync", window)
        self.speech.next(r"go!", "the roll button as the window opens")
        self.elements, self.stops = session.reader(), 0  # the faces are said once a stop

    def key(self, name):
        x11.key(self.display, name)

    def roll(self, last):
        """Space on "go!", then on "stop": the faces, and whether Orca said each held."""
        self.key("space")
        self.speech.next(r"\bstop\b", 'the roll button now reading "stop"')
        # The dice spin: their names change under AT-SPI, and nothing is said of it.
        before = board.faces(self.elements())
        core.poll(lambda: board.faces(self.elements()) != before, interval=0.02,
                  what="the dice do not spin")
        self.key("space")
        self.stops += 1
        said = self.speech.next(board.DICE.pattern, "the five faces after the stop")
        return board.told_dice(said.string, self.elements(), last=last)

    def move_focus(self, step, pattern, what):
        """Presses `step` until Orca names a control that matches `pattern`: the match."""
        for _ in range(16):
            self.key(step)
            said = self.speech.next(r"^(Case .*|Garder le dé .*|go!.*)$", "the next control")
            if match := re.search(pattern, said.group(1)):
                return match
        raise Failure(f"{step} never reached {what}")

    def score_box(self, last=False):
        """Space on the box that has the focus: "go!" takes the focus, and the box's score and the
        total are said as the board shows them. The box, its points and the total."""
        self.key("space")
        self.speech.next(GO, '"go!" taking the focus back after the commit')
        said = self.speech.next(r"^Case .* Total : ", "the score and the total")
        return board.told_score(said.string, self.elements(), "label", last)


def first_turn(player):
    """Three rolls, a die held from the first on, then the "Chance" box."""
    # First roll.
    faces, held = player.roll(last=False)
    if any(held):
        raise Failure("a die is said to be held before any hold box was used")

    # Tab to a hold box: it names its die and that die's face; Space holds the die.
    hold = player.move_focus("Tab", r"^Garder le dé (\d) : (\d)\b", "a hold box")
    die = int(hold.group(1))
    if hold.group(2) != faces[die - 1]:
        raise Failure(f"the hold box said {hold.string!r}, its die shows {faces[die - 1]}")
    player.key("space")
    player.speech.next(r"\bchecked\b", "that the hold box is checked")
    player.move_focus("shift+Tab", r"^go!", "the roll button")

    # Second roll: the held die keeps its face and is said to be held.
    second, held = player.roll(last=False)
    if held != [index == die - 1 for index in range(5)] or second[die - 1] != faces[die - 1]:
        raise Failure(f"after holding die {die} showing {faces[die - 1]}, Orca said {second} "
                      f"held {held}")

    # Third roll: the button is spent, the focus moves on to the score sheet.
    third, _ = player.roll(last=True)

    # Shift+Tab back round to the "Chance" box, and score it.
    player.move_focus("shift+Tab", r"^Case Chance\b", 'the "Chance" box')
    box, score, total = player.score_box()
    expected = sum(int(face) for face in third)
    if (box, score, total) != ("Chance", expected, expected):
        raise Failure(f"Orca said {score} in {box} and total {total}; the dice {third} make "
                      f"{expected}")


def rest_of_game(player):
    """A roll and the next free box, Tab to the upper boxes first, then Shift+Tab to the lower
    ones, until the end is told with the total."""
    for turn in range(2, 14):
        player.roll(last=False)
        player.move_focus("Tab" if turn <= 7 else "shift+Tab", r"^Case ", "a free box")
        player.score_box(last=turn == 13)


def new_game(player):
    """Chooses "Reset" from the menu by keyboard, each key said: Alt the menu by its name, Down
    the item, Return "go!" taking the focus; then the new game is told."""
    for key, pattern, what in zip(board.menu_keys("Reset", alt=True),
                                  (r"^Menu\b", r"^Reset\b", GO),
                                  ('the menu by its name, "Menu"', 'the "Reset" item',
                                   '"go!" taking the focus for the new game')):
        player.key(key)
        player.speech.next(pattern, what)
    player.speech.next(r"^Nouvelle partie\.$", "that a new game began")


def check_words(said, stops):
    """French counts ("0 point", "2 points"), the end said once, the faces once a stop."""
    wrong = [u for u in said if re.search(r"\b[01] points|\b(\d\d+|[2-9]) point\b", u)]
    if wrong or sum("Partie terminée" in u for u in said) != 1:
        raise Failure(f"French counts or the end said wrong: {wrong}")
    told = [utterance for utterance in said if board.DICE.search(utterance)]
    if len(told) != stops:
        raise Failure(f"{stops} stops, but the faces were said {len(told)} times: {told}")


def play(game, folder, session):
    """The whole game and the new one; what Orca said."""
    player = Player(game, folder, session)
    first_turn(player)
    rest_of_game(player)
    new_game(player)
    said = player.speech.read()
    check_words(said, player.stops)
    return said


def main(game):
    core.need("orca", "Xvfb", "xdotool", "dbus-launch", "unshare",
              "/usr/libexec/at-spi-bus-launcher", modules=["pyatspi"])
    with core.folder("kazoumi-orca-") as folder, atspi.Session(folder) as session:
        try:
            said = play(game, folder, session)
        except (Failure, TimeoutError, subprocess.SubprocessError):
            output = (folder / "orca-output.txt").read_text(errors="replace")
            print("Orca's output:", output[-3000:])
            print("What Orca said:", *(f"  {u}" for u in utterances(folder / "orca-debug.txt")),
                  sep="\n")
            raise
    print("What Orca said, one keyboard-only game and a new one:",
          *(f"  SPEECH OUTPUT: '{utterance}'" for utterance in said), sep="\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    core.check(main, sys.argv[1])
