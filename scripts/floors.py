#!/usr/bin/env python3
"""Fails when an include in src/ points from a lower floor to a higher one.

The floors, lowest first: each may include its own and those below it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FLOORS = ["base", "data", "tools", "basic", "documents", "queries", "finance", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def main():
    wrong = []
    for floor_index, floor in enumerate(FLOORS):
        for path in sorted((ROOT / "src" / floor).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for n, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
                m = INCLUDE.match(line)
                if m and m.group(1) in FLOORS and FLOORS.index(m.group(1)) > floor_index:
                    wrong.append(f"{path.relative_to(ROOT)}:{n}: {floor}/ includes {m.group(1)}/")
    for w in wrong:
        print(w)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
