#!/usr/bin/env python3
"""Holds the rooms of the window version to their order.

The window version (ui/window) is split into rooms by job, each a folder and a library of its
own. ROOMS below is the order, from the bottom up, and what each room may include: a file of a
room includes the headers of its own room by their bare names ("PictureBox.h") and those of a
room it may use by the room's folder ("pieces/PictureBox.h"). The check fails on:
- an include of a room that the room may not use (a room above, or one left out of its row);
- a bare include of a header that is not beside the including file;
- a source file in ui/window itself other than the application object, or a folder that is no
  room of the table;
- a Qt header beyond QtCore in the room of words;
- rooms built in another order than the table's (the CMake list DOMINOES_WINDOW_ROOMS).

Usage: check_rooms.py WINDOW_FOLDER
       check_rooms.py --self-test
"""
import os
import re
import sys
import tempfile

# The rooms, from the bottom up: each row names a room, what lives there, and the rooms its
# files may include. The CMake libraries link in the same order, so a forbidden include does
# not compile either.
ROOMS = [
    ("words", "what the window says: the engine's texts, numbers, versions, tiles, the status "
              "line's sentences, the names a screen reader hears; QtCore only", []),
    ("pieces", "the widgets the table is made of: picture boxes, the play field, tile drawing "
               "and pictures, the travelling tile, the scale", ["words"]),
    ("access", "keyboard play and the screen reader's objects", ["words", "pieces"]),
    ("table", "the table window and its surface, laid out", ["words", "pieces", "access"]),
    ("shell", "the windows' lives and places, message boxes, splash, help, interstitial",
     ["words", "pieces", "access", "table"]),
    ("coach", "the Master's advice off the window's thread, the match record and its review",
     ["words", "pieces", "access", "table", "shell"]),
    ("play", "the window's view of the game, the clicks passed to it, the window's options, "
             "the play help", ["words", "pieces", "access", "table", "shell", "coach"]),
    ("keep", "what is kept between runs: settings, the saved game, the statistics and their "
             "window", ["words", "pieces", "access", "table", "shell", "coach", "play"]),
]
# The one source file of ui/window itself: the application object, above every room.
TOP_FILES = {"WindowApp.h", "WindowApp.cpp", "CMakeLists.txt", "README.md"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".h", ".cpp")
NOT_CORE = re.compile(r"^Qt(Widgets|Gui|Concurrent|Multimedia|Test)/")
CMAKE_ROOMS = re.compile(r"set\(DOMINOES_WINDOW_ROOMS\s+([^)]*?)\s+CACHE")


def problems(folder):
    """What breaks the order in the folder, one line each."""
    found = []
    rooms = {name: allowed for name, _, allowed in ROOMS}
    names = [name for name, _, _ in ROOMS]
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if os.path.isdir(path):
            if entry not in rooms and entry != "__pycache__":
                found.append("%s/ is no room of the table" % entry)
        elif entry not in TOP_FILES and entry.endswith(SOURCES):
            found.append("%s stands in ui/window outside the rooms" % entry)
    headers = {}
    for room in names:
        where = os.path.join(folder, room)
        if os.path.isdir(where):
            headers[room] = {f for f in os.listdir(where) if f.endswith(".h")}
    for room in names:
        where = os.path.join(folder, room)
        if not os.path.isdir(where):
            continue
        for name in sorted(os.listdir(where)):
            if not name.endswith(SOURCES):
                continue
            with open(os.path.join(where, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, target = match.groups()
                    at = "%s/%s:%d" % (room, name, number)
                    if kind == "<":
                        if room == "words" and NOT_CORE.match(target):
                            found.append("%s: <%s> in words, which uses QtCore alone" % (at, target))
                        continue
                    if "/" in target:
                        other, header = target.split("/", 1)
                        if other not in rooms:
                            continue
                        if other == room:
                            found.append("%s: \"%s\" names its own room; write \"%s\"" % (at, target, header))
                        elif other not in rooms[room]:
                            found.append("%s: %s may not include %s (\"%s\")" % (at, room, other, target))
                        elif header not in headers.get(other, set()):
                            found.append("%s: \"%s\" is no header of %s" % (at, target, other))
                    else:
                        for other, held in headers.items():
                            if other != room and target in held and target not in headers[room]:
                                found.append("%s: \"%s\" is in %s; write \"%s/%s\"" % (at, target, other, other, target))
    cmake = os.path.join(folder, "CMakeLists.txt")
    if os.path.isfile(cmake):
        with open(cmake, encoding="utf-8") as f:
            listed = CMAKE_ROOMS.search(f.read())
        if not listed or listed.group(1).split() != names:
            found.append("CMakeLists.txt builds the rooms in another order than the table: %s"
                         % (listed.group(1).split() if listed else "no DOMINOES_WINDOW_ROOMS"))
    return found


def self_test():
    """The check on small trees made for it: each kind of fault is found, and only those."""
    order = " ".join(name for name, _, _ in ROOMS)
    cmake = "set(DOMINOES_WINDOW_ROOMS %s CACHE INTERNAL \"\")\n" % order
    cases = [
        # (what it shows, {file: text}, how many problems expected)
        ("a clean tree", {"CMakeLists.txt": cmake, "WindowApp.cpp": '#include "keep/K.h"\n',
                          "words/W.h": "#include <QString>\n", "pieces/P.h": '#include "words/W.h"\n',
                          "keep/K.h": '#include "pieces/P.h"\n#include "K2.h"\n', "keep/K2.h": ""}, 0),
        ("an include upward", {"CMakeLists.txt": cmake, "pieces/P.h": '#include "table/T.h"\n',
                               "table/T.h": ""}, 1),
        ("a bare name of another room", {"CMakeLists.txt": cmake, "table/T.h": '#include "P.h"\n',
                                         "pieces/P.h": ""}, 1),
        ("its own room by folder", {"CMakeLists.txt": cmake, "table/T.h": '#include "table/U.h"\n',
                                    "table/U.h": ""}, 1),
        ("a header a room does not hold", {"CMakeLists.txt": cmake, "table/T.h": '#include "pieces/Q.h"\n',
                                           "pieces/P.h": ""}, 1),
        ("widgets in words", {"CMakeLists.txt": cmake, "words/W.cpp": "#include <QtWidgets/QLabel>\n"}, 1),
        ("a file outside the rooms and a stray folder",
         {"CMakeLists.txt": cmake, "Loose.cpp": "", "attic/A.h": ""}, 2),
        ("rooms built in another order",
         {"CMakeLists.txt": cmake.replace("words pieces", "pieces words")}, 1),
    ]
    failures = 0
    for what, files, expected in cases:
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(text)
            found = problems(folder)
        if len(found) != expected:
            failures += 1
            print("FAIL: %s: found %s, expected %d" % (what, found, expected))
    print("self-test: %d of %d cases right" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if argv[1] == "--self-test":
        return self_test()
    found = problems(argv[1])
    for line in found:
        print(line)
    if not found:
        print("the rooms of %s keep their order" % argv[1])
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
