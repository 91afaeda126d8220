#!/usr/bin/env python3
"""Checks that the engine's libraries include each other only downwards.

The engine is five folders of plain C++: model/ (the facts), names/ (the tiles' names as text,
for the views and the file codec), rules/ (the game), ai/ (the Master) and save/ (the kept
files). Each may include its own headers and those of the folders
below it, as the table ALLOWED says; none includes anything from the window, the script mode,
the program, the tools or the tests. An include "X.h" (or "sub/X.h") is taken to be the
project's file of that name wherever the project has one; a name the project does not have is a
system or third-party header and is left out. A name found in an allowed folder is allowed.

Every include that goes another way is printed with the file that makes it and the folders that
hold the header, and the exit status is 1.

Usage: check_engine_includes.py PROJECT_ROOT
       check_engine_includes.py --self-test
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp", ".inc")
# Folders of the tree that hold no sources of the project.
SKIPPED = re.compile(r"^(build|build-.*|\..*|test-output)$")

# Which folders the files of each engine folder may include from.
ALLOWED = {
    "model": {"model"},
    "names": {"model", "names"},
    "rules": {"model", "rules"},
    "ai": {"model", "rules", "ai"},
    "save": {"model", "names", "rules", "save"},
}


def project_files(root):
    """Every source file of the project, as a path relative to the root with '/' between parts."""
    found = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not SKIPPED.match(d))
        for name in sorted(names):
            if name.endswith(SOURCES):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def folders_holding(files, included):
    """The folders whose file the include names: those holding a file whose path ends with it."""
    suffix = "/" + included
    return sorted({path[: -len(suffix)] for path in files if ("/" + path).endswith(suffix)})


def violations(root):
    """(file, included name, folders holding it) for each include that is not allowed."""
    files = project_files(root)
    found = []
    for path in files:
        top = path.split("/")[0]
        if top not in ALLOWED or "/" not in path:
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            for line in f:
                match = INCLUDE.match(line)
                if not match:
                    continue
                holders = folders_holding(files, match.group(1))
                if not holders or any(h in ALLOWED[top] for h in holders):
                    continue
                found.append((path, match.group(1), holders))
    return found


def self_test():
    """The check on small trees made for it: every wrong direction is found, and only those."""
    cases = [
        # (what it shows, {file: text}, the (file, include) pairs expected)
        ("each folder including downwards and itself",
         {"model/Tile.h": "", "rules/Game.h": '#include "Tile.h"\n#include "Deal.h"\n',
          "rules/Deal.h": "", "ai/Master.cpp": '#include "Game.h"\n#include "Tile.h"\n',
          "save/Kept.cpp": '#include "Game.h"\n'}, []),
        ("the model including the rules",
         {"model/Tile.h": '#include "Game.h"\n', "rules/Game.h": ""}, [("model/Tile.h", "Game.h")]),
        ("the rules including the Master, and the kept files too",
         {"rules/Game.cpp": '#include "Master.h"\n', "ai/Master.h": "",
          "save/Kept.cpp": '  #  include "Master.h"\n'},
         [("rules/Game.cpp", "Master.h"), ("save/Kept.cpp", "Master.h")]),
        ("the engine including the window, the table, the program, a tool and a test helper",
         {"rules/A.cpp": '#include "Window.h"\n#include "TileText.h"\n',
          "save/B.h": '#include "Main.h"\n#include "Canvas.h"\n',
          "ai/C.h": '#include "TestTable.h"\n', "ui/window/Window.h": "", "ui/table/TileText.h": "",
          "app/Main.h": "", "tools/tilegen/Canvas.h": "", "tests/support/TestTable.h": ""},
         [("ai/C.h", "TestTable.h"), ("rules/A.cpp", "TileText.h"), ("rules/A.cpp", "Window.h"),
          ("save/B.h", "Canvas.h"), ("save/B.h", "Main.h")]),
        ("the Master and the kept files including each other",
         {"ai/A.h": '#include "B.h"\n', "save/B.h": '#include "A.h"\n'},
         [("ai/A.h", "B.h"), ("save/B.h", "A.h")]),
        ("an include by a path inside its folder",
         {"rules/Game.cpp": '#include "window/Shell.h"\n', "ui/window/Shell.h": ""},
         [("rules/Game.cpp", "window/Shell.h")]),
        ("system headers, other libraries, comments and the folders outside the engine",
         {"rules/Game.cpp": '#include <QWidget>\n#include "gtest/gtest.h"\n// #include "Window.h"\n',
          "ui/window/Window.h": '#include "Game.h"\n', "rules/Game.h": "",
          "build/rules/X.h": '#include "Window.h"\n'}, []),
    ]
    failures = 0
    for what, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            found = sorted((path, included) for path, included, _ in violations(root))
        if found != sorted(expected):
            failures += 1
            print("FAIL: %s: found %s, expected %s" % (what, found, sorted(expected)))
    print("self-test: %d of %d cases right" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if argv[1] == "--self-test":
        return self_test()
    found = violations(argv[1])
    for path, included, holders in found:
        print('%s includes "%s" from %s' % (path, included, ", ".join(h + "/" for h in holders)))
    if not found:
        print("the engine's folders include only downwards: " +
              "; ".join("%s from %s" % (k, ", ".join(sorted(v))) for k, v in ALLOWED.items()))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
