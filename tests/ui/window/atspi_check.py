#!/usr/bin/python3
"""The real program seen through AT-SPI, as a screen reader on Linux sees it.

Starts a virtual X server and a D-Bus session of its own, runs `dominoes --seed N` with Qt's
accessibility bridge on, waits for the table window after the splash, and then, through the
AT-SPI client library alone: finds the face-down tiles by name and presses them, answers the
message boxes, reads the hand tiles, the play field as a table of cells and the status line by
name, plays a tile (pressing a cell, then a tile of the hand), hears the status line change after
the computer's move, and ends the program with Game > Exit. Everything it started is ended again,
whatever happens.

Usage: atspi_check.py PROGRAM [SEED]
Exit status: 0 passed, 1 failed, 77 skipped (no X server, D-Bus or AT-SPI bindings here).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

SKIP = 77
STARTED = time.monotonic()
DEADLINE = 90  # seconds for the whole run
PIPS = ["blank", "one", "two", "three", "four", "five", "six"]
TILE = re.compile(r"^(Double (%s)|(%s) (%s))$" % (
    "|".join(PIPS), "|".join(p.capitalize() for p in PIPS), "|".join(PIPS)))
CELL = re.compile(r"^Column (\d+), row (\d+): (empty|(double (%s)|(%s) (%s)), (lying|upright)(, open on (one end|both ends|\d ends))?)$" % (
    "|".join(PIPS), "|".join(PIPS), "|".join(PIPS)))


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok: %.1fs" % (time.monotonic() - STARTED), what, flush=True)


def wait_for(what, probe, timeout, step=0.1, pump=None):
    """Polls `probe` until it gives something, or fails after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


class Session:
    """A virtual X server and a D-Bus session bus, both ended on close. Every process started
    under them carries a marker in its environment, so that the services the bus starts by
    itself (the accessibility bus and its registry) are found and ended too."""

    def __init__(self):
        _adopt_orphans()
        self.marker = uuid.uuid4().hex
        self.runtime = tempfile.mkdtemp(prefix="dominoes-atspi-")
        os.chmod(self.runtime, 0o700)
        self.processes = []
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "WAYLAND_DISPLAY", "DISPLAY", "NO_AT_BRIDGE"):
            self.env.pop(name, None)
        self.env.update({
            "DOMINOES_ATSPI_RUN": self.marker,
            "XDG_RUNTIME_DIR": self.runtime,
            "HOME": self.runtime,
        })

    def _start(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _read_line(self, fd, what, timeout=15):
        data = b""
        end = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            if time.monotonic() > end:
                raise Failure("no answer from " + what)
            chunk = os.read(fd, 256) if _readable(fd, 0.2) else b""
            data += chunk
        os.close(fd)
        return data.decode().strip()

    def open(self):
        read, write = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.env["DISPLAY"] = ":" + self._read_line(read, "Xvfb")
        read, write = os.pipe()
        self._start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write],
                    pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read, "dbus-daemon")
        # The client library reads these when it starts.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DOMINOES_ATSPI_RUN"):
            os.environ[name] = self.env[name]

    def run(self, command, cwd):
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        return subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, start_new_session=True)

    def close(self):
        for process in reversed(self.processes):
            _end(process)
        for pid in _marked(self.marker):
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        shutil.rmtree(self.runtime, ignore_errors=True)
        _reap()


def _adopt_orphans():
    """The services the bus starts outlive their parents when those are ended: this process
    takes them in (as a child subreaper), so that they are reaped here, not left as zombies."""
    try:
        import ctypes
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass


def _reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)
            if not _children():
                return


def _children():
    try:
        with open("/proc/%d/task/%d/children" % (os.getpid(), os.getpid())) as f:
            return f.read().split()
    except OSError:
        return []


def _readable(fd, timeout):
    import select
    ready, _, _ = select.select([fd], [], [], timeout)
    return bool(ready)


def _end(process, grace=3):
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except OSError:
        process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except OSError:
            process.kill()
        process.wait(grace)


def _marked(marker):
    """The processes whose environment carries the marker, this one left out."""
    pids = []
    needle = ("DOMINOES_ATSPI_RUN=" + marker).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if needle in f.read().split(b"\0"):
                    pids.append(int(entry))
        except OSError:
            pass
    return pids


class Reader:
    """The AT-SPI side: what a screen reader asks of the program."""

    def __init__(self, Atspi, GLib):
        self.Atspi = Atspi
        self.GLib = GLib
        self.names_heard = []
        # What the notifications said as they came into sight (a reader speaks these).
        self.announced = []
        # When OK was last pressed: a press is a click of a tenth of a second, which a second
        # press in that time starts again, so boxes are pressed once in a while only.
        self.pressed_at = -1e9
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:property-change:accessible-name")
        self.listener.register("object:state-changed:showing")

    def _heard(self, event):
        try:
            notification = event.source.get_role() == self.Atspi.Role.NOTIFICATION
            if event.type.startswith("object:state-changed:showing"):
                if notification and event.detail1 == 1:
                    self.announced.append(event.source.get_name())
            elif not notification:
                self.names_heard.append(event.source.get_name())
        except Exception:  # the source may be gone already
            pass

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def app(self, pid):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        return None

    def walk(self, node, depth=0):
        """Every object below `node`, the cells of tables left to their table interface."""
        if node is None or depth > 25:
            return
        yield node
        try:
            if node.get_role() == self.Atspi.Role.TABLE:
                return
            count = node.get_child_count()
        except Exception:
            return
        for i in range(count):
            try:
                child = node.get_child_at_index(i)
            except Exception:
                continue
            yield from self.walk(child, depth + 1)

    def find(self, root, name=None, role=None, match=None):
        found = []
        for node in self.walk(root):
            try:
                node.clear_cache()
                if name is not None and node.get_name() != name:
                    continue
                if match is not None and not match.match(node.get_name() or ""):
                    continue
                if role is not None and node.get_role() != role:
                    continue
                found.append(node)
            except Exception:
                continue
        return found

    def showing(self, node):
        try:
            return node.get_state_set().contains(self.Atspi.StateType.SHOWING)
        except Exception:
            return False

    def press(self, node):
        action = node.get_action_iface()
        if action is None:
            raise Failure("%r can do nothing" % node.get_name())
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        index = next((i for i, n in enumerate(names) if n.lower() in ("press", "click")), None)
        if index is None:
            raise Failure("%r has no press action (%s)" % (node.get_name(), names))
        action.do_action(index)

    def window_of(self, node):
        """The top-level window an object is in."""
        while node is not None:
            parent = node.get_parent()
            if parent is None or parent.get_role() == self.Atspi.Role.APPLICATION:
                return node
            node = parent
        return None

    def answer_boxes(self, app):
        """Presses OK on every message box that is up; the number answered."""
        answered = 0
        for i in range(app.get_child_count()):
            box = app.get_child_at_index(i)
            try:
                if box.get_role() not in (self.Atspi.Role.DIALOG, self.Atspi.Role.ALERT):
                    continue
                if not self.showing(box):
                    continue
            except Exception:
                continue
            answered += 1
            if time.monotonic() - self.pressed_at < 0.5:
                continue
            for ok in self.find(box, name="OK", role=self.Atspi.Role.PUSH_BUTTON):
                try:
                    self.press(ok)
                except Exception:  # the box went away meanwhile
                    continue
                self.pressed_at = time.monotonic()
                break
        return answered


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    seed = sys.argv[2] if len(sys.argv) > 2 else "7"
    for tool in ("Xvfb", "dbus-daemon"):
        if shutil.which(tool) is None:
            print("skipped: %s is not installed" % tool)
            return SKIP
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as missing:
        print("skipped: no AT-SPI bindings for Python (%s)" % missing)
        return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: at-spi2-core is not installed")
        return SKIP

    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(Failure("stopped")))
    signal.alarm(DEADLINE)
    session = Session()
    game = None
    try:
        session.open()
        from gi.repository import Atspi, GLib
        Atspi.init()
        reader = Reader(Atspi, GLib)
        game = session.run([program, "--seed", seed], cwd=os.path.dirname(program))
        play(reader, game)
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        if game is not None and game.poll() is not None:
            print(game.stderr.read().decode(errors="replace")[-2000:])
        return 1
    finally:
        signal.alarm(0)
        if game is not None:
            _end(game)
        session.close()


def pips(words):
    """The pips of a tile from its words: "six four" or "Double six"."""
    found = [PIPS.index(w) for w in words.lower().replace(",", " ").split() if w in PIPS]
    return found * 2 if words.lower().startswith("double") else found


def settle(reader, app, enough, timeout=3):
    """Answers the boxes that come up and listens, until `enough` of what was heard with no box
    left up, or the timeout; what was heard."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        reader.pump()
        heard = [n for n in reader.names_heard if n]
        if reader.answer_boxes(app) == 0 and enough(heard):
            return heard
        time.sleep(0.05)
    return [n for n in reader.names_heard if n]


def play(reader, game):
    Atspi = reader.Atspi
    app = wait_for("the program on the accessibility bus", lambda: reader.app(game.pid), 20,
                   pump=reader.pump)
    # The splash goes by; the table is there once its face-down tiles are.
    first = wait_for("the table window", lambda: reader.find(app, name="Face-down domino 1"), 20, 0.3)
    window = reader.window_of(first[0])
    faces = reader.find(window, match=re.compile(r"^Face-down domino \d+$"))
    check(len(faces) == 28, "28 face-down tiles named 'Face-down domino N' (%d)" % len(faces))
    check(all(f.get_role() == Atspi.Role.PUSH_BUTTON for f in faces), "they are push buttons")

    # Picking: a press on a face-down tile takes it, until the opening's box comes up.
    faces.sort(key=lambda f: int(f.get_name().split()[-1]))
    for face in faces:
        if reader.answer_boxes(app):
            break
        if reader.showing(face):
            reader.press(face)
            time.sleep(0.1)
    wait_for("the opening's box to close", lambda: reader.answer_boxes(app) == 0, 10, 0.2)
    hand = [t for t in reader.find(window, match=TILE) if reader.showing(t)]
    check(len(hand) >= 4, "the hand tiles are named by their pips: %s" % [t.get_name() for t in hand])
    check(all(t.get_role() == Atspi.Role.PUSH_BUTTON for t in hand), "the hand tiles are push buttons")

    fields = reader.find(window, name="Play field", role=Atspi.Role.TABLE)
    check(len(fields) == 1, "the play field is a table")
    table = fields[0].get_table_iface()
    check(table.get_n_rows() == 56 and table.get_n_columns() == 56, "of 56 rows and 56 columns")
    laid = []
    for row in range(26, 31):
        for column in range(24, 33):
            cell = table.get_accessible_at(row, column)
            name = cell.get_name()
            check_cell = CELL.match(name or "")
            if not check_cell or int(check_cell.group(1)) != column or int(check_cell.group(2)) != row:
                raise Failure("cell %d,%d is named %r" % (column, row, name))
            if not name.endswith("empty"):
                laid.append((column, row))
    check(laid, "the laid tiles are named by column, row and pips: %s" % laid)
    check(table.get_accessible_at(28, 28).get_role() == Atspi.Role.TABLE_CELL, "cells are table cells")

    statuses = reader.find(window, name="Status", role=Atspi.Role.STATUS_BAR)
    check(statuses, "the status bar is named 'Status'")
    status = [s for s in reader.find(statuses[0], role=Atspi.Role.LABEL) if s.get_name()]
    check(status, "the status line says: %r" % (status[0].get_name() if status else None))

    # A play, as a reader's user makes it: a free cell beside a laid tile that shares a pip with
    # a tile of the hand, then that tile; the computer answers at once.
    answered = None
    for column, row in laid:
        target = pips(table.get_accessible_at(row, column).get_name().split(": ")[1])
        for tile in hand:
            if answered or not reader.showing(tile) or not set(pips(tile.get_name())) & set(target):
                continue
            free = [(column + dc, row + dr) for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1))
                    if (column + dc, row + dr) not in laid]
            reader.names_heard.clear()
            reader.press(table.get_accessible_at(free[0][1], free[0][0]))
            settle(reader, app, lambda heard: any(n.endswith("for this end.") for n in heard))
            reader.names_heard.clear()
            reader.press(tile)
            # Where the tile went and the computer's answer, or the refusal of a tile that does
            # not fit that end.
            heard = settle(reader, app, lambda heard: any(
                "Computer" in n or n.endswith("Your turn.") for n in heard))
            answered = next((n for n in heard if n.startswith("You laid ") and "Computer" in n), None)
    check(answered, "a tile was laid and the status line told the computer's answer: %r" % answered)
    # A moment more to hear everything the click sent: the line is told once, not twice.
    if answered:
        time.sleep(0.3)
        reader.pump()
        told = [n for n in reader.names_heard if n == answered]
        check(len(told) == 1, "the status line was told once (%d times)" % len(told))
        # The announcement says the same play by the cell it went to, as the field's cells are
        # named: "You laid 4-0 at column 29, row 28."
        announced = [n for n in reader.announced
                     if re.match(r"You laid \d-\d at column \d+, row \d+\. Computer", n)]
        check(len(announced) == 1,
              "the status line was announced once, as a notification, with the cell (%d times: %r)"
              % (len(announced), reader.announced))

    # Game > Exit ends the program.
    exits = reader.find(window, name="Exit", role=Atspi.Role.MENU_ITEM)
    check(exits, "Game > Exit is there")
    try:
        reader.press(exits[0])
    except Exception:
        pass  # the program may end before it answers
    wait_for("the program to end", lambda: game.poll() is not None, 10)
    check(True, "the program ended by its Exit entry")


if __name__ == "__main__":
    sys.exit(main())
