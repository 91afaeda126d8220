#!/usr/bin/env python3
"""Finds include cycles between the files of one source folder and its subfolders.

A class lives in a pair of files, X.h and X.cpp; the pair is one unit. A unit depends on
another when either of its files includes the other's header with #include "Y.h" (a header
that is not in the folder is none of ours and is left out). Units that depend on each other,
in a pair or around a ring, are a cycle: none of them can be understood, changed or tested
without the others. Each group of units caught in cycles is printed with the includes that tie
it together, and the exit status is 1.

Usage: check_include_cycles.py FOLDER
       check_include_cycles.py --self-test
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def dependencies(folder):
    """Each unit of the folder (and of its subfolders) and the units it includes, in name order.

    A unit is named by its path under the folder without the ending ("table/TableWindow"). An
    include names a header beside the including file ("B.h") or under the folder ("table/B.h").
    """
    names = []
    for top, dirs, files in os.walk(folder):
        dirs.sort()
        for f in files:
            if f.endswith(SOURCES):
                names.append(os.path.relpath(os.path.join(top, f), folder).replace(os.sep, "/"))
    names.sort()
    units = {os.path.splitext(f)[0] for f in names}
    headers = {f for f in names if f.endswith(".h")}
    edges = {unit: set() for unit in units}
    for name in names:
        unit = os.path.splitext(name)[0]
        here = os.path.dirname(name)
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                match = INCLUDE.match(line)
                if not match:
                    continue
                beside = (here + "/" + match.group(1)) if here else match.group(1)
                header = beside if beside in headers else match.group(1)
                if header not in headers:
                    continue
                included = os.path.splitext(header)[0]
                if included != unit:
                    edges[unit].add(included)
    return {unit: sorted(edges[unit]) for unit in sorted(units)}


def strong_components(edges):
    """The groups of units that all reach each other (Tarjan), each in name order."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in edges[unit]:
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            groups.append(sorted(group))

    for unit in edges:
        if unit not in index:
            visit(unit)
    return groups


def cycles(folder):
    """The units of the folder caught in cycles, one group per set of units that all include
    each other round about, with the includes that tie each group together."""
    edges = dependencies(folder)
    found = []
    for group in strong_components(edges):
        if len(group) < 2:
            continue
        ties = ["%s -> %s" % (unit, other) for unit in group for other in edges[unit]
                if other in group]
        found.append((group, ties))
    return found


def self_test():
    """The check on small folders made for it: every kind of cycle is found, and only those."""
    cases = [
        # (what it shows, {file: text}, the groups expected)
        ("a clean chain", {"A.h": '#include "B.h"\n', "B.h": '#include "C.h"\n', "C.h": ""}, []),
        ("a class including its own header", {"A.h": "", "A.cpp": '#include "A.h"\n'}, []),
        ("a pair through their .cpp files",
         {"A.h": "", "A.cpp": '#include "B.h"\n', "B.h": "", "B.cpp": '#include "A.h"\n'},
         [["A", "B"]]),
        ("a ring of three",
         {"A.h": "", "A.cpp": '#include "B.h"\n', "B.h": '#include "C.h"\n',
          "C.h": "", "C.cpp": '  #  include "A.h"\n'},
         [["A", "B", "C"]]),
        ("two cycles apart",
         {"A.h": '#include "B.h"\n', "B.h": '#include "A.h"\n',
          "C.h": '#include "D.h"\n#include "A.h"\n', "D.h": "", "D.cpp": '#include "C.h"\n'},
         [["A", "B"], ["C", "D"]]),
        ("headers from elsewhere, system headers and comments",
         {"A.h": '#include <B.h>\n#include "Elsewhere.h"\n// #include "B.h"\n',
          "B.cpp": '#include "A.h"\n'}, []),
        ("a pair across subfolders, one by a bare name beside it",
         {"a/A.h": '#include "b/B.h"\n', "a/C.h": "", "b/B.h": "", "b/B.cpp": '#include "a/A.h"\n',
          "a/A.cpp": '#include "C.h"\n'},
         [["a/A", "b/B"]]),
        ("the same name in two subfolders is two units",
         {"a/X.h": '#include "b/X.h"\n', "b/X.h": '#include "Y.h"\n', "b/Y.h": ""}, []),
    ]
    failures = 0
    for what, files, expected in cases:
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(text)
            found = [group for group, _ in cycles(folder)]
        if sorted(found) != expected:
            failures += 1
            print("FAIL: %s: found %s, expected %s" % (what, found, expected))
    print("self-test: %d of %d cases right" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if argv[1] == "--self-test":
        return self_test()
    found = cycles(argv[1])
    for group, ties in found:
        print("include cycle among %s:" % ", ".join(group))
        for tie in ties:
            print("  " + tie)
    if not found:
        print("no include cycles in " + argv[1])
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
