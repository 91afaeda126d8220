#!/usr/bin/python3
"""The real program on Wayland: under a headless Wayland compositor (weston's headless backend,
drawing with its CPU renderer), with Qt's Wayland platform plugin.

Starts weston and a D-Bus session of their own, writes a kept window size (Wayland gives a
program no positions), runs `dominoes --seed N` on Wayland, and then checks that:
- it draws: a screenshot through the compositor (weston-screenshooter, allowed by weston's
  --debug) shows the table window with its face-down tiles over the compositor's desktop;
- it takes input: a few moves are played through the accessibility bus (weston's headless
  backend has no seat, so no keyboard or pointer reaches a program there; a screen reader's
  presses do), the opening's box is answered, a tile is laid, the status line tells it, and a
  second screenshot shows the table changed;
- it ends cleanly and keeps its window's size: SIGTERM (what a session's logout sends) ends it
  with status 0 and the kept size is the window's; a second run, ended the same way, keeps the
  same size again (a size that grew by the window's decorations at each run would show here).
The screenshots are left in OUTPUT_DIR. Everything it started is ended again, whatever happens.

Usage: wayland_check.py PROGRAM OUTPUT_DIR [SEED]
Exit status: 0 passed, 1 failed, 77 skipped (no weston, no Qt Wayland plugin, no D-Bus or
AT-SPI here, or a compositor that cannot run here).
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import atspi_check
from atspi_check import Failure, check, wait_for, settle, pips, TILE, SKIP

DEADLINE = 150  # seconds for the whole run
SCREEN = (1280, 800)
KEPT = (900, 640)
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wayland_leaks.supp")
GEOMETRY = re.compile(rb"^geometry=@Rect\((-?\d+) (-?\d+) (\d+) (\d+)\)$", re.M)


class WaylandSession(atspi_check.Session):
    """A headless weston and a D-Bus session bus, both ended on close."""

    def open(self):
        read, write = os.pipe()
        self._start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write],
                    pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read, "dbus-daemon")
        os.environ.pop("DISPLAY", None)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DOMINOES_ATSPI_RUN"):
            os.environ[name] = self.env[name]
        socket = "dominoes-" + self.marker[:8]
        self.log = os.path.join(self.runtime, "weston.log")
        weston = self._start(["weston", "--backend=headless-backend.so", "--use-pixman",
                              "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1],
                              "--socket=" + socket, "--idle-time=0", "--debug", "--log=" + self.log],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 15
        while not os.path.exists(os.path.join(self.runtime, socket)):
            if weston.poll() is not None or time.monotonic() > end:
                return "weston cannot run here: " + self.log_tail()
            time.sleep(0.1)
        self.env["WAYLAND_DISPLAY"] = socket
        return None

    def log_tail(self):
        try:
            with open(self.log, errors="replace") as f:
                return " | ".join(f.read().strip().splitlines()[-5:])
        except OSError:
            return "no log"

    def run(self, command, cwd):
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "wayland",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "XDG_CONFIG_HOME": os.path.join(self.runtime, "config"),
            "XDG_DATA_HOME": os.path.join(self.runtime, "data"),
        })
        # Under the sanitized build: what Qt's Wayland plugin keeps to the end is not reported
        # as the game's leak (the full stacks are needed to name the plugin's frames).
        leaks = "fast_unwind_on_malloc=0:print_suppressions=0:suppressions=" + SUPPRESSIONS
        env["LSAN_OPTIONS"] = (env["LSAN_OPTIONS"] + ":" + leaks) if env.get("LSAN_OPTIONS") else leaks
        return subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, start_new_session=True)

    def screenshot(self, path):
        """A screenshot of the whole output, through the compositor; its pixels."""
        folder = os.path.join(self.runtime, "shot")
        shutil.rmtree(folder, ignore_errors=True)
        os.mkdir(folder)
        done = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env, timeout=20,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if done.returncode != 0 or len(shots) != 1:
            raise Failure("weston-screenshooter took no screenshot: %s"
                          % done.stdout.decode(errors="replace").strip())
        shutil.move(shots[0], path)
        return Picture(path)


class Picture:
    """The pixels of a PNG file, read through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              stdout=subprocess.PIPE).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                  stdout=subprocess.PIPE).stdout

    def pixels(self):
        data = self.rgb
        for i in range(0, len(data) - 2, 3):
            yield data[i], data[i + 1], data[i + 2]

    def face_down(self):
        """Pixels of the face-down tiles' dark teal, which nothing else on the screen has."""
        return sum(1 for r, g, b in self.pixels() if r < 90 and g > r + 15 and b > r + 25 and b + 10 >= g)

    def white(self):
        return sum(1 for r, g, b in self.pixels() if r > 245 and g > 245 and b > 245)

    def white_box(self, top):
        """The width and height of the box round the white pixels below row `top`."""
        xs, ys = [], []
        for y in range(top, self.height):
            row = self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
            whites = [x for x in range(self.width)
                      if row[3 * x] > 245 and row[3 * x + 1] > 245 and row[3 * x + 2] > 245]
            if whites:
                xs += (whites[0], whites[-1])
                ys.append(y)
        return (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if ys else (0, 0)

    def differing(self, other):
        a, b = self.rgb, other.rgb
        return sum(1 for i in range(0, min(len(a), len(b)) - 2, 3) if a[i:i + 3] != b[i:i + 3])


def kept_size(session):
    path = os.path.join(session.runtime, "config", "dominoes", "dominoes.conf")
    with open(path, "rb") as f:
        text = f.read()
    found = GEOMETRY.search(text)
    if not found:
        raise Failure("no window place kept: %r" % text)
    return (int(found.group(3)), int(found.group(4))), b"maximised=false" in text


def end_by_signal(game, what):
    game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end on SIGTERM (%s)" % what)
    errors = game.stderr.read().decode(errors="replace")
    check(status == 0, "SIGTERM ended the program cleanly, %s (status %d)%s"
          % (what, status, (": " + errors[-1500:]) if status else ""))


def table_of(reader, game):
    app = wait_for("the program on the accessibility bus", lambda: reader.app(game.pid), 30,
                   pump=reader.pump)
    first = wait_for("the table window", lambda: reader.find(app, name="Face-down domino 1"), 30, 0.3)
    return app, reader.window_of(first[0])


def pick_hand(reader, app, window):
    """Picks the hand by presses on the face-down tiles and answers the opening's box."""
    faces = reader.find(window, match=re.compile(r"^Face-down domino \d+$"))
    faces.sort(key=lambda f: int(f.get_name().split()[-1]))
    picked = 0
    for face in faces:
        if reader.answer_boxes(app):
            break
        if reader.showing(face):
            reader.press(face)
            picked += 1
            time.sleep(0.1)
    wait_for("the opening's box to close", lambda: reader.answer_boxes(app) == 0, 15, 0.2)
    return picked


def lay_a_tile(reader, app, window):
    """Lays a tile of the hand beside a laid tile it fits, as a screen reader's user does (the
    cell, then the tile); what the status line said of it, or None when no tile fits."""
    Atspi = reader.Atspi
    hand = [t for t in reader.find(window, match=TILE) if reader.showing(t)]
    table = reader.find(window, name="Play field", role=Atspi.Role.TABLE)[0].get_table_iface()
    laid = [(c, r) for r in range(18, 39) for c in range(18, 39)
            if not table.get_accessible_at(r, c).get_name().endswith("empty")]
    for column, row in laid:
        target = pips(table.get_accessible_at(row, column).get_name().split(": ")[1])
        for tile in hand:
            if not reader.showing(tile) or not set(pips(tile.get_name())) & set(target):
                continue
            for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                if (column + dc, row + dr) in laid:
                    continue
                reader.names_heard.clear()
                reader.press(table.get_accessible_at(row + dr, column + dc))
                settle(reader, app, lambda heard: any(n.endswith("for this end.") for n in heard))
                reader.names_heard.clear()
                reader.press(tile)
                heard = settle(reader, app, lambda heard: any(
                    "Computer" in n or n.endswith("Your turn.") for n in heard), timeout=5)
                told = next((n for n in heard if n.startswith("You laid ")), None)
                if told:
                    return told
    return None


def play_a_few_moves(reader, app, window):
    """Picks the hand, answers the opening's box and lays a tile; the status line's words."""
    picked = pick_hand(reader, app, window)
    check(picked >= 5, "the hand was picked by presses on the face-down tiles (%d)" % picked)
    hand = [t for t in reader.find(window, match=TILE) if reader.showing(t)]
    check(len(hand) >= 4, "the hand shows: %s" % [t.get_name() for t in hand])
    told = lay_a_tile(reader, app, window)
    if not told:
        raise Failure("no tile of the hand could be laid: hand %s" % [t.get_name() for t in hand])
    return told


def missing(tools):
    """Why a session with these tools and the accessibility bus cannot be had here, or None."""
    for tool in tools:
        if shutil.which(tool) is None:
            return "%s is not installed" % tool
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as error:
        return "no AT-SPI bindings for Python (%s)" % error
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        return "at-spi2-core is not installed"
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    output = os.path.abspath(sys.argv[2])
    seed = sys.argv[3] if len(sys.argv) > 3 else "7"
    lacking = missing(("weston", "weston-screenshooter", "dbus-daemon", "convert", "identify"))
    if not lacking and not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        lacking = "Qt's Wayland platform plugin (qt6-wayland) is not installed"
    if lacking:
        print("skipped:", lacking)
        return SKIP
    os.makedirs(output, exist_ok=True)

    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(Failure("stopped")))
    signal.alarm(DEADLINE)
    session = WaylandSession()
    game = None
    try:
        refused = session.open()
        if refused:
            print("skipped:", refused)
            return SKIP
        from gi.repository import Atspi, GLib
        Atspi.init()
        reader = atspi_check.Reader(Atspi, GLib)
        desktop = session.screenshot(os.path.join(output, "wayland-desktop.png"))
        check((desktop.width, desktop.height) == SCREEN, "the compositor's output is %dx%d" % SCREEN)

        config = os.path.join(session.runtime, "config", "dominoes")
        os.makedirs(config)
        with open(os.path.join(config, "dominoes.conf"), "w") as f:
            f.write("[window]\ngeometry=@Rect(40 60 %d %d)\nmaximised=false\n" % KEPT)

        game = session.run([program, "--seed", seed], cwd=os.path.dirname(program))
        app, window = table_of(reader, game)
        time.sleep(0.5)
        table = session.screenshot(os.path.join(output, "wayland-table.png"))
        check(table.face_down() > 28 * 200, "the screenshot shows the face-down tiles (%d pixels)"
              % table.face_down())
        check(table.white() > KEPT[0] * KEPT[1] // 3, "and the white table (%d pixels)" % table.white())
        # The table is white from the menu bar to the status line, across the whole window.
        width, height = table.white_box(40)
        check(KEPT[0] - 20 <= width <= KEPT[0] and KEPT[1] - 120 <= height <= KEPT[1],
              "the window is drawn at its kept size: its table is %dx%d" % (width, height))

        told = play_a_few_moves(reader, app, window)
        check(told, "a tile was laid through the accessibility bus: %r" % told)
        time.sleep(0.5)
        played = session.screenshot(os.path.join(output, "wayland-played.png"))
        check(played.differing(table) > 5000, "the screenshot shows the table changed (%d pixels)"
              % played.differing(table))

        end_by_signal(game, "after a few moves")
        game = None
        size, normal = kept_size(session)
        check(size == KEPT and normal, "the window's size was kept: %dx%d, not maximised" % size)

        game = session.run([program, "--seed", seed], cwd=os.path.dirname(program))
        table_of(reader, game)
        time.sleep(0.5)
        end_by_signal(game, "at the next start")
        game = None
        size, normal = kept_size(session)
        check(size == KEPT and normal, "and kept the same at the next start: %dx%d" % size)
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        if game is not None and game.poll() is not None:
            print(game.stderr.read().decode(errors="replace")[-2000:])
        print("weston:", session.log_tail() if hasattr(session, "log") else "not started")
        return 1
    finally:
        signal.alarm(0)
        if game is not None:
            atspi_check._end(game)
        session.close()


if __name__ == "__main__":
    sys.exit(main())
