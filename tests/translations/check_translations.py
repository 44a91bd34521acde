#!/usr/bin/python3
"""Checks that the English translations cover every text of the window.

Runs lupdate over the sources into a copy of the .ts, as the
update_translations target does, and reads the copy with Python's XML
reader: every message must have its translation, and the copy must equal
the .ts kept in the source tree (no text added, changed or gone since it
was last brought up to date).

usage: check_translations.py LUPDATE TS_FILE SOURCE_ROOT FOLDER... -- OPTION...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main(argv):
    lupdate, ts_file, root = argv[1:4]
    rest = argv[4:]
    split = rest.index("--")
    folders = [os.path.join(root, f) for f in rest[:split]]
    options = rest[split + 1:]
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, "-extensions", "cpp,h", *folders, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, sep="\n")
            return 1
        problems = []
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = "".join(message.find("source").itertext())
                translation = message.find("translation")
                kind = translation.get("type")
                if kind is not None or not "".join(translation.itertext()):
                    problems.append(f"{name}: {source!r} has no English ({kind or 'empty'})")
        with open(copy, "rb") as updated, open(ts_file, "rb") as kept:
            if updated.read() != kept.read():
                problems.append(f"{ts_file} is not up to date with the sources: "
                                "build the target update_translations and write the English of the new texts")
        for problem in problems:
            print(problem)
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
