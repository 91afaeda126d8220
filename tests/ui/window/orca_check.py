#!/usr/bin/python3
"""What a real screen reader says while the game is played by keys alone.

Starts a virtual X server and a D-Bus session of its own (as atspi_check.py does), then Orca
with its speech written to its debug file instead of a voice, then `dominoes --seed N`. It
presses keys as a blind player would: picks a hand, answers the opening box, asks for a hint and
draws from the bone yard, and after each key checks what Orca spoke: the hint's status line once,
as it came, and the tile drawn once. Then it starts the program again, which takes up the game it
kept, and plays in the field: entering it tells the cursor's cell and the last tile laid, each
arrow key speaks the one cell moved to and nothing more, Home goes to the last tile laid, a
play made by keys is told once with the computer's answer, and so are Undo and Redo. Then it
plays the match to its end by keys as a blind player may, asking for a hint at each turn and
doing what it says (the hinted tile, a draw or a pass) and answering each box, and checks after
every key that no sentence is spoken twice: each play, the computer's answers, each draw, and
the match's end, its score once and its box once. Everything Orca said is kept as a transcript.

Usage: orca_check.py PROGRAM TRANSCRIPT [SEED]
Exit status: 0 passed, 1 failed, 77 skipped (no Orca, X server, D-Bus or xdotool here).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import SKIP, Failure, Session, _end, check  # noqa: E402

DEADLINE = 170  # seconds for the whole run
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
CELL = re.compile(r"^(?:notification )?Column (\d+), row (\d+): ")


class Orca:
    """Orca, speaking into its debug file."""

    def __init__(self, session):
        self.log = os.path.join(session.runtime, "orca-debug.out")
        self.session = session
        # Orca writes its debug file through a buffer it never flushes: it is started with that
        # one file opened line by line, so that what it says can be read as it says it.
        launcher = (
            "import builtins, sys\n"
            "plain = builtins.open\n"
            "def lines(file, mode='r', *rest, **named):\n"
            "    if file == sys.argv[-1] and 'w' in mode:\n"
            "        return plain(file, mode, buffering=1)\n"
            "    return plain(file, mode, *rest, **named)\n"
            "builtins.open = lines\n"
            "sys.argv[0] = '/usr/bin/orca'\n"
            "exec(compile(plain('/usr/bin/orca').read(), '/usr/bin/orca', 'exec'))\n")
        self.process = session._start(
            ["/usr/bin/python3", "-c", launcher, "-d", "speech", "-d", "braille",
             "--debug-file", self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0  # utterances already looked at

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(SPOKEN.search, f) if m]
        except OSError:
            return []

    def ready(self, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                with open(self.log, encoding="utf-8", errors="replace") as f:
                    if "ORCA: Starting registry" in f.read():
                        return
            except OSError:
                pass
            if self.process.poll() is not None:
                raise Failure("Orca ended as it started")
            time.sleep(0.1)
        raise Failure("Orca did not start")

    def new(self):
        """What was spoken since the last call."""
        all_spoken = self.spoken()
        fresh = all_spoken[self.heard:]
        self.heard = len(all_spoken)
        return fresh

    def wait(self, what, found, timeout=15, settle=1.0):
        """Waits until an utterance satisfies `found`, then listens `settle` seconds more, and
        gives everything spoken since the last look."""
        end = time.monotonic() + timeout
        said = []
        while time.monotonic() < end:
            said += self.new()
            if any(found(s) for s in said):
                time.sleep(settle)
                return said + self.new()
            if self.process.poll() is not None:
                raise Failure("Orca ended while waiting for " + what)
            time.sleep(0.1)
        raise Failure("Orca never said %s; it said %r" % (what, said))


def keys(session, *names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=session.env, check=True)
        time.sleep(0.3)


def play(session, orca, program, seed):
    orca.ready()
    game = session.run([program, "--seed", seed], cwd=os.path.dirname(program))
    try:
        orca.wait("the splash or the table", lambda s: s.startswith("Dominoes"), timeout=30)
        keys(session, "space")  # a key skips the splash
        orca.wait("the first face-down tile", lambda s: s.startswith("Face-down domino"))
        # Enter picks the tile with the focus; the focus goes on to the next.
        for _ in range(5):
            keys(session, "Return")
            time.sleep(0.5)
        said = orca.wait("the opening box", lambda s: s.startswith("alert "))
        # The last pick too, before the box it brings: the face-down tiles going away all at
        # once must not drown it.
        picks = starting(said, "notification You took ")
        check(len(picks) == 5 and said.index(picks[-1]) < [i for i, s in enumerate(said) if s.startswith("alert ")][0],
              "each pick is told, the last before the box: %r" % starting(said, ("notification", "alert")))
        keys(session, "Return")
        said = orca.wait("the table after the opening",
                         lambda s: s.startswith("notification") and s.endswith("Your turn."))

        keys(session, "h")
        said = orca.wait("the hint", lambda s: s.startswith("notification Hint: "))
        hints = starting(said, "notification Hint: ")
        check(len(hints) == 1, "the hint is spoken once: %r" % hints)

        keys(session, "d")
        said = orca.wait("the draw", lambda s: s.startswith("notification You drew "))
        draws = starting(said, "notification You drew ")
        check(len(draws) == 1 and re.search(r"You drew \d-\d\. \d+ dominoes left in the bone yard\.", draws[0]),
              "the tile drawn is spoken once, by name, with the bone yard's count: %r" % draws)
    finally:
        _end(game)


def starting(said, prefix):
    """What Orca said that begins with `prefix` (a string, or a tuple of them)."""
    return [s for s in said if s.startswith(prefix)]


def cells(said):
    return [s for s in said if CELL.match(s)]


def at(utterance):
    found = CELL.match(utterance)
    return int(found.group(1)), int(found.group(2))


def move(session, orca, key, expect):
    """One arrow key in the field: Orca speaks the cell moved to, that cell alone."""
    keys(session, key)
    said = orca.wait("the cell after " + key, lambda s: CELL.match(s) is not None, settle=0.6)
    check(len(said) == 1 and at(said[0]) == expect,
          "%s speaks the one cell %r and nothing more: %r" % (key, expect, said))
    return said[0]


def play_taken_up(session, orca, program):
    """The game kept by the first run, taken up: the field by keys, and a play."""
    game = session.run([program], cwd=os.path.dirname(program))
    try:
        orca.wait("the splash or the table", lambda s: s.startswith("Dominoes"), timeout=30)
        keys(session, "space")  # a key skips the splash
        orca.wait("the focus on the table taken up",
                  lambda s: "push button" in s or CELL.match(s) is not None)
        keys(session, "h")
        said = orca.wait("the hint", lambda s: s.startswith("notification Hint: "))
        check(len(starting(said, "notification Hint: ")) == 1, "the hint once: %r" % said)
        landing = [re.search(r"lands at column (\d+), row (\d+)", s) for s in said]
        landing = [(int(m.group(1)), int(m.group(2))) for m in landing if m]
        check(landing, "the hinted tile says where it lands: %r" % said)
        target = landing[0]

        # Back into the field: its name, then the cursor's cell and where the last tile laid is.
        keys(session, "shift+Tab")
        said = orca.wait("the field", lambda s: "last tile laid" in s.lower())
        entry = [s for s in said if "last tile laid" in s.lower()]
        check(len(entry) == 1 and CELL.match(entry[0]) and len(cells(said)) == 1,
              "entering the field tells the cursor's cell once and no row: %r" % said)
        check(any(s.startswith("Play field") for s in said), "the field is named: %r" % said)

        keys(session, "Home")
        said = orca.wait("Home", lambda s: CELL.match(s) is not None, settle=0.6)
        check(len(said) == 1, "Home speaks one cell: %r" % said)
        here = at(said[0])
        last = re.search(r"Last tile laid: column (\d+), row (\d+)", entry[0])
        if last:
            check(here == (int(last.group(1)), int(last.group(2))), "Home goes to the last tile laid: %r" % said)
        else:
            check(here == at(entry[0]), "Home stays on the last tile laid: %r" % said)
        check("empty" not in said[0], "the last tile laid holds a tile: %r" % said)

        # To the cell the hint lands on, one cell at a time; every key says its own cell.
        column, row = here
        while (column, row) != target:
            if column != target[0]:
                step = 1 if target[0] > column else -1
                column += step
                move(session, orca, "Right" if step > 0 else "Left", (column, row))
            else:
                step = 1 if target[1] > row else -1
                row += step
                move(session, orca, "Down" if step > 0 else "Up", (column, row))

        # The play: the cell, then the hinted tile of the hand (Tab goes back to it).
        keys(session, "Return")
        time.sleep(0.5)
        keys(session, "Tab")
        time.sleep(0.5)
        orca.new()
        keys(session, "Return")
        said = orca.wait("the play and the answer", lambda s: s.startswith("notification You laid "))
        plays = starting(said, "notification You laid ")
        check(len(plays) == 1, "the play is spoken once: %r" % said)
        check(re.search(r"You laid \d-\d at column %d, row %d\." % target, plays[0]),
              "the play says the tile and where: %r" % plays)
        check("Computer" in plays[0] or "won" in plays[0],
              "with the computer's answer: %r" % plays)
        check(len([s for s in starting(said, "notification") if not CELL.match(s)]) == 1,
              "nothing else is announced for the play: %r" % said)

        # Undo and Redo: each told once, the move taken back and made again.
        keys(session, "ctrl+z")
        said = orca.wait("the undo", lambda s: s.startswith("notification Move taken back."))
        told = starting(said, "notification")
        check(len(told) == 1, "the undo is spoken once: %r" % said)
        keys(session, "ctrl+shift+z")
        said = orca.wait("the redo", lambda s: s.startswith("notification Move made again."))
        told = starting(said, "notification")
        check(len(told) == 1 and re.search(r"Move made again\. You laid \d-\d at column %d, row %d\." % target,
                                           told[0]),
              "the redo is spoken once, with the play made again: %r" % said)
        to_the_end(session, orca)
    finally:
        _end(game)


BOX_TEXT = re.compile(r"^alert ")
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")


def told(said):
    """What was told of the game among what Orca said: the announcements, and each box's title
    with the text read after it; not the names of the controls the focus goes to."""
    heard = []
    for i, s in enumerate(said):
        if s.startswith("notification ") and not CELL.match(s):
            heard.append(s[len("notification "):])
        elif BOX_TEXT.match(s):
            heard.append(s[len("alert "):])
            if i + 1 < len(said) and not said[i + 1].endswith("push button."):
                heard.append(said[i + 1].strip())
    return heard


def once_each(said, what):
    """No sentence is spoken twice for one key."""
    sentences = [x for t in told(said) for x in SENTENCE_END.split(t.strip()) if x]
    twice = sorted({x for x in sentences if sentences.count(x) > 1})
    check(not twice, "%s: every sentence once, %r twice in %r" % (what, twice, told(said)))


def answer_boxes(session, orca, said):
    """Answers each box as it comes (Return on its button), and gives all that was spoken until
    the table speaks again."""
    answered = 0
    while answered < len([s for s in said if BOX_TEXT.match(s)]):
        if not any(s.endswith("push button.") for s in said[[i for i, s in enumerate(said) if BOX_TEXT.match(s)][answered]:]):
            said += orca.wait("the box's button", lambda s: s.endswith("push button."), settle=0.3)
        keys(session, "Return")
        answered += 1
        said += orca.wait("what follows the box",
                          lambda s: s.startswith(("notification", "alert")) or "push button" in s, settle=0.8)
    return said


def to_the_end(session, orca):
    """The match played on by keys to its end: at each turn the hint, then what it says."""
    for turn in range(12):
        keys(session, "h")
        said = orca.wait("the hint", lambda s: s.startswith("notification Hint: "), settle=0.6)
        hints = starting(said, "notification Hint: ")
        check(len(hints) == 1, "turn %d: the hint is spoken once: %r" % (turn, said))
        if "draw from the bone yard" in hints[0]:
            key, event = "d", "notification You drew "
        elif hints[0].endswith("pass."):
            key, event = "p", "notification You passed."
        else:
            key, event = "Return", "notification You laid "  # the hinted tile has the focus
        keys(session, key)
        said = orca.wait("the move after " + key, lambda s: s.startswith(event))
        said = answer_boxes(session, orca, said)
        once_each(said, "turn %d, %s" % (turn, key))
        moves = starting(said, event)
        check(len(moves) == 1, "turn %d: the move is spoken once: %r" % (turn, told(said)))
        heard = " ".join(told(said))
        if key != "d" and "Match Is Over" not in heard:
            check("Computer" in heard, "turn %d: the computer's answer is told: %r" % (turn, told(said)))
        if "Match Is Over" not in heard:
            continue
        # The end: the box names the winner, the line before it adds the score, each once.
        boxes = starting(said, "alert Match Is Over")
        winner = [s for s in said if s.strip() in ("You Win!", "Computer Wins!")]
        scores = [t for t in told(said) if re.search(r"(You score|Computer scores) \d+\.", t)]
        check(len(boxes) == 1 and len(winner) == 1, "the match's box is read once: %r" % said)
        check(len(scores) == 1 and "won the match" not in heard,
              "the score is told once, and the winner by the box alone: %r" % told(said))
        check(said.index(boxes[0]) > said.index(
            [s for s in said if s.startswith("notification") and scores[0] in s][0]),
              "the score before the box: %r" % told(said))
        check(any(s.startswith("Face-down domino") for s in said[said.index(boxes[0]):]),
              "then the next deal, its first face-down tile: %r" % said)
        return
    raise Failure("the match did not end in 12 turns")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    transcript = os.path.abspath(sys.argv[2])
    seed = sys.argv[3] if len(sys.argv) > 3 else "7"
    for tool in ("Xvfb", "dbus-daemon", "orca", "xdotool"):
        if shutil.which(tool) is None:
            print("skipped: %s is not installed" % tool)
            return SKIP

    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(Failure("stopped")))
    signal.alarm(DEADLINE)
    session = Session()
    orca = None
    try:
        session.open()
        orca = Orca(session)
        play(session, orca, program, seed)
        play_taken_up(session, orca, program)
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        return 1
    finally:
        signal.alarm(0)
        if orca is not None:
            os.makedirs(os.path.dirname(transcript), exist_ok=True)
            with open(transcript, "w", encoding="utf-8") as f:
                f.write("\n".join(orca.spoken()) + "\n")
            if os.environ.get("ORCA_CHECK_KEEP_DEBUG"):
                shutil.copy(orca.log, transcript + ".debug")
        session.close()


if __name__ == "__main__":
    sys.exit(main())
