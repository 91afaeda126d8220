#!/usr/bin/env python3
"""Records seeded script-mode sessions and the program's exact answer to them.

    tests/scenarios/transcripts/record.py PROGRAM [FIRST COUNT]

Each session N is played by a driver that reads the table (state lines, legal plays) and
mixes sensible moves with odd ones: legal plays, draws and passes, refused plays, misplaced
cells, menu changes, undo, redo-free sequences, help, the computer's hidden boxes and lines the
program must refuse. Only the commands that change or may change the game are kept, with a
`state` or `plays` line now and then (both change nothing), and the kept script is run once
more to write NAME.expected. The driver is seeded by N, so the same program writes the same
files again.
"""
import json
import random
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

MENUS = ["mnuClassic", "mnuBigSix", "mnuE2E", "mnuBeginner", "mnuExpert", "mnuMaster",
         "mnu5Doms", "mnu7Doms", "mnu9Doms", "mnuHelp", "mnuUndo", "mnuNew"]
ODD = ["click", "click picD0", "click picD29", "click imgP00", "click grdPlayField 1",
       "click grdPlayField 56 0", "click grdPlayField -1 5", "click lblLeft", "click frmDom",
       "click mnuexit", "state extra", "plays now", "clik picD1", "click cmdPass extra",
       "# a comment", ""]


class Program:
    def __init__(self, program, seed):
        self.p = subprocess.Popen([program, "--script", "--seed", str(seed)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                  bufsize=1)
        self.lines = []
        self.read_until(lambda e: e.get("event") == "table")

    def read_until(self, done):
        while True:
            line = self.p.stdout.readline()
            if not line:
                return None
            event = json.loads(line)
            if done(event):
                return event

    def send(self, line):
        self.lines.append(line)
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def ask(self, command):
        """A query the kept script does not need: sent, answered, and then dropped again."""
        self.send(command)
        event = self.read_until(lambda e: e.get("event") in (command, "state"))
        self.lines.pop()
        return event

    def run(self, line):
        """A command, followed by a private state query that ends its output."""
        self.send(line)
        if line == "click mnuExit":
            return None
        self.send("state")
        state = self.read_until(lambda e: e.get("event") == "state")
        self.lines.pop()
        return state

    def close(self):
        self.p.stdin.close()
        self.p.wait()


def drive(program, number):
    rng = random.Random(number)
    seed = rng.randrange(0, 2**32)
    game = Program(program, seed)
    script = [f"# seed {seed}"]
    # Each session starts in a version, skill and hand size of its own.
    # Sessions from 81 on play Big Six matches through, with fewer odd clicks between.
    calm = number > 80
    for menu in ("mnuBigSix" if calm else rng.choice(["mnuClassic", "mnuBigSix", "mnuE2E"]),
                 rng.choice(["mnuBeginner", "mnuExpert", "mnuExpert", "mnuMaster"]),
                 rng.choice(["mnu5Doms", "mnu7Doms", "mnu9Doms"])):
        script.append("click " + menu)
        state = game.run(script[-1])
    steps = rng.randrange(60, 220) * (2 if calm else 1)
    for _ in range(steps):
        visible = set(state["Visible"])
        r = rng.random() * (4 if calm else 1)
        if r < 0.04:
            line = rng.choice(ODD)
        elif r < 0.08:
            menu = rng.choice(MENUS if rng.random() < 0.97 else ["mnuNew"])
            if calm and menu in ("mnuClassic", "mnuE2E", "mnuNew"):
                menu = "mnuHelp"
            if menu == "mnuMaster" and rng.random() < 0.7:
                menu = "mnuExpert"
            line = "click " + menu
        elif r < 0.10:
            line = f"click picC{rng.randint(1, 28)}"
        elif r < 0.13:
            line = f"click grdPlayField {rng.randint(0, 55)} {rng.randint(0, 55)}"
        elif r < 0.16:
            line = f"click imgP{rng.randint(1, 28)}"
        elif r < 0.18:
            line = "click mnuUndo"
        else:
            line = None
            facedown = [n for n in visible if n.startswith("picD")]
            if facedown:
                line = "click " + rng.choice(sorted(facedown))
            else:
                plays = game.ask("plays")["plays"]
                if plays:
                    play = rng.choice(plays)
                    if rng.random() < 0.9:
                        script.append("click grdPlayField %d %d" % tuple(play["cell"]))
                        state = game.run(script[-1])
                    line = "click imgP%d" % play["slot"]
                elif "picDrawPile" in visible:
                    line = "click picDrawPile"
                elif "cmdPass" in visible:
                    line = "click cmdPass"
                else:
                    hand = [n for n in visible if n.startswith("imgP")]
                    if hand:
                        line = "click " + rng.choice(sorted(hand))
                    else:
                        line = "click mnuNew"
        script.append(line)
        state = game.run(line)
        if state is None:
            break
        if rng.random() < 0.08:
            script.append("state")
        elif rng.random() < 0.03:
            script.append("plays")
    else:
        script.append("state")
        if rng.random() < 0.3:
            script.append("click mnuExit")
    game.close()
    return script


def main():
    program = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    for number in range(first, first + count):
        script = drive(program, number)
        name = HERE / f"session-{number:03d}"
        name.with_suffix(".script").write_text("\n".join(script) + "\n")
        seed = script[0].split()[2]
        out = subprocess.run([program, "--script", "--seed", seed], input="\n".join(script) + "\n",
                             capture_output=True, text=True)
        name.with_suffix(".expected").write_text(out.stdout)
        (HERE / f"session-{number:03d}.status").write_text(f"{out.returncode}\n")


if __name__ == "__main__":
    main()
