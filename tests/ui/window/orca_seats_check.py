#!/usr/bin/python3
"""What a real screen reader says of the other seats at a table of partners.

Starts a virtual X server, a D-Bus session and Orca speaking into its debug file, as
orca_check.py does, then `dominoes --seed N`. By keys alone, as a blind player would, it chooses
Options, Players, Partners and Game, New, picks a hand and answers the opening box, then plays a
few turns, each time the hinted tile (or the draw or the pass the hint says). After every play
the three seats of the computer move in turn, shown one at a time; from Orca's own speech it
checks that each of their moves is spoken exactly once, in turn order (Right, Across, Left),
named by its seat, and that nothing of a play is spoken twice. The seats that move after the
opening box (the opening double's seat, then those after it) are checked the same way. Everything Orca said is kept as a transcript.

Usage: orca_seats_check.py PROGRAM TRANSCRIPT [SEED]
Exit status: 0 passed, 1 failed, 77 skipped (no Orca, X server, D-Bus or xdotool here).
"""

import os
import re
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import SKIP, Failure, Session, _end, check  # noqa: E402
from orca_check import BOX_TEXT, Orca, answer_boxes, keys, once_each, starting, told  # noqa: E402

DEADLINE = 170  # seconds for the whole run
TURN_ORDER = ["Right", "Across", "Left"]
# A sentence that tells another seat's move: a play, a pass, draws, or the box of a pass.
MOVE = re.compile(r"^(Right|Across|Left) (laid \d-\d|passed\.|drew (a domino|\d+ dominoes)[ ,.]|Must Pass!)")
OPENER = re.compile(r"^(Right|Across|Left|You) drew the highest double")
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")


def sentences(said):
    return [x for t in told(said) for x in SENTENCE_END.split(t.strip()) if x]


def moves(said):
    """The seats whose moves were told, in the order Orca spoke them."""
    return [m.group(1) for m in map(MOVE.match, sentences(said)) if m]


def turn_over(s):
    return (s.startswith("notification") and "Your turn." in s) or BOX_TEXT.match(s) is not None


def choose_partners(session, orca):
    # Each key once the menu it goes to is open and spoken (a slow build opens menus late).
    orca.new()
    keys(session, "alt+o")
    orca.wait("the Options menu", lambda s: s.startswith("Version"), settle=0.3)
    keys(session, "y")
    orca.wait("the Players menu", lambda s: s.startswith("Two "), settle=0.3)
    keys(session, "p")
    orca.wait("the Players entry taken", lambda s: s.startswith("notification Partners from the next new game"))
    keys(session, "alt+g")
    orca.wait("the Game menu", lambda s: s.startswith("New"), settle=0.3)
    keys(session, "n")
    orca.wait("the new deal's first face-down tile", lambda s: s.startswith("Face-down domino 1 "))


def pick_and_open(session, orca):
    """Picks until the opening box, answers it, and checks the seats that moved before the
    player's first turn."""
    said = []
    for _ in range(9):
        keys(session, "Return")
        time.sleep(0.4)
        said += orca.new()
        if any(BOX_TEXT.match(s) for s in said):
            break
    if not any(BOX_TEXT.match(s) for s in said):
        said += orca.wait("the opening box", lambda s: BOX_TEXT.match(s) is not None)
    said = answer_boxes(session, orca, said)
    if not any("Your turn." in s for s in said if s.startswith("notification")):
        said += orca.wait("the player's first turn", lambda s: s.startswith("notification") and "Your turn." in s)
    openers = [m.group(1) for m in map(OPENER.match, sentences(said)) if m]
    check(len(openers) == 1, "the opening box names the seat that opens: %r" % told(said))
    # The opening double, then the seats after it up to the player.
    after = TURN_ORDER[TURN_ORDER.index(openers[0]):] if openers[0] != "You" else TURN_ORDER
    check(moves(said) == after,
          "%s opened: its double and the seats after it told once each, in turn: %r" % (openers[0], told(said)))
    box = [i for i, s in enumerate(said) if BOX_TEXT.match(s)][0]
    once_each(said[box:], "the opening box and the moves after it")


def play_turns(session, orca, turns):
    """The hinted play at each turn; after each, every seat's move once, in turn order."""
    rounds = 0
    for turn in range(turns):
        keys(session, "h")
        said = orca.wait("the hint", lambda s: s.startswith("notification Hint: "), settle=0.6)
        hint = starting(said, "notification Hint: ")[0]
        if "draw from the bone yard" in hint:
            keys(session, "d")
            said = orca.wait("the draw", lambda s: s.startswith("notification You drew "))
            check(not moves(said), "turn %d: no seat moves after the player's draw: %r" % (turn, told(said)))
            continue
        keys(session, "p" if hint.endswith("pass.") else "Return")  # the hinted tile has the focus
        said = orca.wait("the seats' moves and the player's turn", turn_over, timeout=20, settle=1.5)
        said = answer_boxes(session, orca, said)
        once_each(said, "turn %d" % turn)
        heard = " ".join(told(said))
        if "Is Over" in heard:
            # The match ended: the seats that moved before it, in turn, each once.
            check(moves(said) == TURN_ORDER[:len(moves(said))],
                  "turn %d: the moves before the match's end in turn: %r" % (turn, told(said)))
            break
        check(moves(said) == TURN_ORDER,
              "turn %d: Right, Across and Left each told once, in turn: %r" % (turn, told(said)))
        rounds += 1
    check(rounds >= 2, "two rounds of the table or more were heard whole: %d" % rounds)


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
    game = None
    try:
        session.open()
        orca = Orca(session)
        orca.ready()
        game = session.run([program, "--seed", seed], cwd=os.path.dirname(program))
        orca.wait("the splash or the table", lambda s: s.startswith("Dominoes"), timeout=30)
        keys(session, "space")  # a key skips the splash
        orca.wait("the first face-down tile", lambda s: s.startswith("Face-down domino"))
        choose_partners(session, orca)
        pick_and_open(session, orca)
        play_turns(session, orca, 5)
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        return 1
    finally:
        signal.alarm(0)
        if game is not None:
            _end(game)
        if orca is not None:
            os.makedirs(os.path.dirname(transcript), exist_ok=True)
            with open(transcript, "w", encoding="utf-8") as f:
                f.write("\n".join(orca.spoken()) + "\n")
        session.close()


if __name__ == "__main__":
    sys.exit(main())
