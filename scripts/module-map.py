#!/usr/bin/env python3
"""Writes the README's "Where things are" table: each window module with its window's
caption and the first sentence of its class's opening comment.

The captions come from the windows themselves: the program tests/window_captions makes
every window class listed here (offscreen, on a test database) and prints its caption.

  scripts/module-map.py [--captions PROGRAM]            print the table
  scripts/module-map.py --write [--captions PROGRAM]    rewrite the table in README.md
  scripts/module-map.py --check [--captions PROGRAM]    fail when a window module has no opening
                                                        comment, a window row no caption, or the
                                                        README's table is not what this prints
  scripts/module-map.py --emit-list FILE                write the C++ list of the window classes
                                                        that the captions program makes

PROGRAM is build/tests/window_captions unless given.
"""
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- module map: made by scripts/module-map.py -->"
END = "<!-- end of module map -->"
AREAS = ["app", "data", "basic", "documents", "queries", "finance", "tools"]


def window_class(header):
    """The window class of a module header and its opening comment (None: not a window module)."""
    lines = header.read_text(encoding="utf-8").split("\n")
    for i, line in enumerate(lines):
        m = re.match(r"class (TF\w+)\s*:", line)
        if m:
            comment = []
            j = i - 1
            while j >= 0 and lines[j].startswith("//"):
                comment.insert(0, lines[j][2:].strip())
                j -= 1
            return m.group(1), " ".join(comment)
    return None


def captions(program):
    """Class name -> caption, as the captions program prints them."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([str(program)], env=env, capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        sys.exit(f"{program} failed:\n{run.stdout}{run.stderr}")
    found = {}
    for line in run.stdout.split("\n"):
        parts = line.split("\t")
        if len(parts) == 3 and parts[0] == "caption":
            found[parts[1]] = parts[2].strip()
    return found


def first_sentence(comment):
    m = re.match(r"(.+?[.:;])(\s|$)", comment)
    return (m.group(1) if m else comment).rstrip(".:;")


def modules():
    for area in AREAS:
        for header in sorted((ROOT / "src" / area).glob("U*.h")):
            found = window_class(header)
            if found:
                yield area, header, found[0], found[1]


def table(caption_of):
    rows = ["| module | window | what it is for |", "|---|---|---|"]
    for area, header, cls, comment in modules():
        rows.append(f"| `{area}/{header.stem}` | {caption_of.get(cls, '')} | {first_sentence(comment)} |")
    return "\n".join(rows)


def emit_list(path):
    """The window classes as a C++ X-macro X(class, global instance), with their headers;
    a class without a global instance gets a stand-in. Rewritten only when it changes."""
    lines = ["// Made by scripts/module-map.py --emit-list: the window classes of the module map.", "#pragma once"]
    classes = []
    for area, header, cls, comment in modules():
        lines.append(f'#include "{area}/{header.name}"')
        m = re.search(r"extern QPointer<" + cls + r"> (\w+);", header.read_text(encoding="utf-8"))
        if m:
            classes.append(f"    X({cls}, {m.group(1)})")
        else:
            lines.append(f"inline QPointer<{cls}> noGlobal{cls};")
            classes.append(f"    X({cls}, noGlobal{cls})")
    lines.append("#define WINDOW_CLASSES(X) \\")
    lines.append(" \\\n".join(classes))
    text = "\n".join(lines) + "\n"
    out = pathlib.Path(path)
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text, encoding="utf-8")


def readme_table():
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        return None, text
    return text.split(BEGIN, 1)[1].split(END, 1)[0].strip(), text


def option(argv, name, default):
    return argv[argv.index(name) + 1] if name in argv and argv.index(name) + 1 < len(argv) else default


def main(argv):
    if "--emit-list" in argv:
        emit_list(option(argv, "--emit-list", None))
        return 0
    caption_of = captions(option(argv, "--captions", ROOT / "build" / "tests" / "window_captions"))
    if "--check" in argv:
        missing = [f"src/{a}/{h.name}: class {c} has no opening comment" for a, h, c, com in modules() if not com]
        missing += [f"src/{a}/{h.name}: window {c} has no caption" for a, h, c, com in modules() if not caption_of.get(c)]
        current, _ = readme_table()
        if current != table(caption_of):
            missing.append("README.md: the module map is not current; run scripts/module-map.py --write")
        for m in missing:
            print(m)
        return 1 if missing else 0
    if "--write" in argv:
        current, text = readme_table()
        if current is None:
            print("README.md has no module map markers")
            return 1
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1]
        (ROOT / "README.md").write_text(f"{head}{BEGIN}\n{table(caption_of)}\n{END}{tail}", encoding="utf-8")
        return 0
    print(table(caption_of))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
