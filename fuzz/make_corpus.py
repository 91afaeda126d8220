#!/usr/bin/env python3
"""Writes the seed corpus of the session fuzzer: a few whole games and odd sessions.

Each file is the input of one session: four bytes of seed (little-endian), then actions of
two bytes (see CommandGenerator.h): a kind byte and an argument byte. Run from anywhere;
the files land next to this script, in corpus/.
"""
import os
import random

PLAY, MENU, EXIT, CELL, ODD, ANY = 0, 216, 254, 208, 228, 196
# Menu entries by their place among the entries other than Exit.
NEW, CLASSIC, BIG_SIX, END_TO_END, BEGINNER, EXPERT, FIVE, SEVEN, NINE, HELP = range(10)
# The entries of Options, Players, from the argument 240 on (CommandGenerator::kPlayersMenu).
TWO_PLAYERS, THREE_PLAYERS, FOUR_PLAYERS, PARTNERS = range(240, 244)


def session(seed, prefix, plays, rng, noise=0.0):
    data = bytearray(seed.to_bytes(4, "little"))
    for entry in prefix:
        data += bytes([MENU, entry])
    for _ in range(plays):
        kind = rng.randrange(256) if rng.random() < noise else rng.randrange(160)
        # Arguments from 12 on: the play step lays a tile when one fits rather than draw.
        data += bytes([kind, rng.randrange(12, 256)])
    return bytes(data)


def main():
    rng = random.Random(2024)
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    files = {
        "classic-5-beginner": session(7, [], 1500, rng),
        "big-six-7-expert": session(11, [BIG_SIX, SEVEN, EXPERT, NEW], 1500, rng),
        "end-to-end-9": session(2026, [END_TO_END, NINE, NEW], 1500, rng),
        "classic-9-expert": session(5, [NINE, EXPERT, NEW], 1500, rng),
        "odd-clicks": session(3, [], 600, rng, noise=0.5),
        "menus-while-picking": session(
            9, [], 0, rng) + bytes([PLAY, 20, MENU, BIG_SIX, PLAY, 30, MENU, NINE, PLAY, 40,
                                    MENU, FIVE, PLAY, 50, MENU, NEW, PLAY, 60, MENU, SEVEN,
                                    PLAY, 70, MENU, EXPERT, PLAY, 80, ANY, 60, CELL, 28, 28,
                                    MENU, END_TO_END]) + session(0, [], 300, rng)[4:],
        "exit": session(1, [], 40, rng) + bytes([ODD, 7, EXIT, 0, PLAY, 20]),
        # Tables of more than two seats (written after the others, which stay as they were).
        "partners-big-six": session(31, [PARTNERS, BIG_SIX, NEW], 1500, rng),
        "three-nine-expert": session(37, [THREE_PLAYERS, NINE, EXPERT, NEW], 1500, rng),
        "four-end-to-end-7": session(41, [FOUR_PLAYERS, END_TO_END, SEVEN, NEW], 1500, rng),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
