#!/usr/bin/python3
"""The screenshots of the AppStream file, taken of the real program by the project itself.

Starts a virtual X server with a window manager (openbox, so that the windows have their
decorations, as the software centres want them) and a D-Bus session of their own, and for each
screenshot runs `dominoes --seed 7` in one table style, at a window size whose frame fits in
1000 x 700 (the most the software centres show unscaled), plays a few moves through the
accessibility bus as a screen reader's user would, and saves the table window with its frame:
- light.png: the Classic table,
- felt.png: the Felt table,
- dark.png: the Dark table.
Each picture is checked: its size, and that the light one is light and the dark one dark.

Usage: make_screenshots.py PROGRAM OUTPUT_DIR
Exit status: 0 made, 1 failed, 77 skipped (no X server, window manager, D-Bus or AT-SPI here).
The pictures kept in assets/screenshots/ were made so:
    packaging/make_screenshots.py build/dominoes assets/screenshots
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "ui", "window"))
import atspi_check  # noqa: E402
from atspi_check import Failure, check, SKIP  # noqa: E402
from wayland_check import Picture, table_of, pick_hand, lay_a_tile, missing  # noqa: E402

DEADLINE = 150
MOST = (1000, 700)
# The table window's own size; openbox's frame adds a title bar and a border.
CLIENT = (980, 660)
# The file, the table style, and the tone the picture must have (none: either).
SHOTS = [("light.png", "classic", "light"), ("felt.png", "felt", None), ("dark.png", "dark", "dark")]
# Tiles laid, as long as the match goes on.
MOVES = 3


class DesktopSession(atspi_check.Session):
    """The virtual X server and the D-Bus session, with openbox managing the windows."""

    def open(self):
        super().open()
        self.wm = self._start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        time.sleep(1)
        if self.wm.poll() is not None:
            raise Failure("openbox did not start")

    def run_in(self, program, style):
        config = os.path.join(self.runtime, "config-" + style)
        os.makedirs(os.path.join(config, "dominoes"), exist_ok=True)
        with open(os.path.join(config, "dominoes", "dominoes.conf"), "w") as f:
            f.write("[options]\ntableStyle=%s\n\n[window]\ngeometry=@Rect(60 40 %d %d)\n"
                    "maximised=false\n" % ((style,) + CLIENT))
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(self.runtime, "data-" + style),
            "LANG": "C.UTF-8",
            "LANGUAGE": "",
        })
        return subprocess.Popen([program, "--seed", "7"], cwd=os.path.dirname(program), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                start_new_session=True)

    def frame_shot(self, pid, path):
        """The program's window with the window manager's frame round it."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Dominoes$"],
                               env=self.env, stdout=subprocess.PIPE).stdout.split()
        if not found:
            raise Failure("the table window is not on the screen")
        subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", found[0].decode(),
                        "-frame", path], env=self.env, check=True)
        return Picture(path)


def brightness(picture):
    total = 0
    count = 0
    for r, g, b in picture.pixels():
        total += 0.2126 * r + 0.7152 * g + 0.0722 * b
        count += 1
    return total / max(count, 1)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    output = os.path.abspath(sys.argv[2])
    lacking = missing(("Xvfb", "openbox", "dbus-daemon", "xdotool", "import", "convert", "identify"))
    if lacking:
        print("skipped:", lacking)
        return SKIP
    os.makedirs(output, exist_ok=True)
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.alarm(DEADLINE)
    session = DesktopSession()
    game = None
    try:
        session.open()
        from gi.repository import Atspi, GLib
        Atspi.init()
        reader = atspi_check.Reader(Atspi, GLib)
        for name, style, tone in SHOTS:
            game = session.run_in(program, style)
            app, window = table_of(reader, game)
            pick_hand(reader, app, window)
            laid = 0
            for _ in range(MOVES):
                told = lay_a_tile(reader, app, window)
                if not told or "match" in told:
                    break
                laid += 1
            check(laid >= 2, "%s: %d tiles laid, the match going on" % (style, laid))
            time.sleep(1)
            picture = session.frame_shot(game.pid, os.path.join(output, name))
            check(picture.width <= MOST[0] and picture.height <= MOST[1]
                  and picture.width > CLIENT[0] and picture.height > CLIENT[1],
                  "%s is %dx%d with its frame, at most %dx%d" % ((name, picture.width, picture.height) + MOST))
            light = brightness(picture)
            check(tone is None or (light > 128) == (tone == "light"),
                  "%s is %s (brightness %.0f of 255)" % (name, tone or "of either tone", light))
            atspi_check._end(game)
            game = None
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        return 1
    finally:
        signal.alarm(0)
        if game is not None:
            atspi_check._end(game)
        session.close()


if __name__ == "__main__":
    sys.exit(main())
