#!/usr/bin/env python3
"""Checks the translations against the sources, as the test command runs it.

For each .ts file, a copy is brought up to date with the sources by lupdate (the file itself is
left alone), and the copy must hold no unfinished, vanished or obsolete text: every text of the
program is translated and no translation is left over. Each translation must also keep the
numbers (%1, %2 ...) of its source, and the blanks that the table's captions line up with.

Usage: check_translations.py LUPDATE SOURCES_LIST OPTION... -- TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def leading_blanks(text):
    return len(text) - len(text.lstrip(" "))


def check(lupdate, sources, options, ts_file):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copy(ts_file, copy)
        run = subprocess.run([lupdate, *options, *sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return ["lupdate failed: " + run.stderr.strip()]
        root = ET.parse(copy).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            where = "%s: %r" % (name, source)
            if kind in ("vanished", "obsolete"):
                faults.append("%s is no longer in the sources" % where)
                continue
            # A text with plural forms has one translation for each form of the language.
            if message.get("numerus") == "yes":
                forms = [(f.text or "") for f in translation.iter("numerusform")] if translation is not None else []
            else:
                forms = [(translation.text or "") if translation is not None else ""]
            if kind == "unfinished" or kind == "missing" or not forms or not all(w.strip() for w in forms):
                faults.append("%s is not translated" % where)
                continue
            numbers = sorted(re.findall(r"%\d", source))
            for words in forms:
                if sorted(re.findall(r"%\d", words)) != numbers:
                    faults.append("%s: the translation %r does not keep %s" % (where, words, numbers))
                if leading_blanks(words) != leading_blanks(source) or ("  " in source) != ("  " in words):
                    faults.append("%s: the translation %r does not keep the blanks" % (where, words))
    return faults


def main(argv):
    lupdate, sources_list = argv[1], argv[2]
    split = argv.index("--")
    options, ts_files = argv[3:split], argv[split + 1:]
    with open(sources_list, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    failed = False
    for ts_file in ts_files:
        faults = check(lupdate, sources, options, ts_file)
        print("%s: %s" % (os.path.basename(ts_file), "ok" if not faults else "%d faults" % len(faults)))
        for fault in faults:
            print("  " + fault)
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
