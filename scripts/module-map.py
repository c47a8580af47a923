#!/usr/bin/env python3
"""Writes the README's "Where things are" table from the window modules' opening comments.

  scripts/module-map.py            print the table
  scripts/module-map.py --write    rewrite the table in README.md
  scripts/module-map.py --check    fail when a window module has no opening comment
                                   or the README's table is not what this prints
"""
import pathlib
import re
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


def caption(module, comment):
    source = module.with_suffix(".cpp")
    if source.exists():
        m = re.search(r'setWindowTitle\(QStringLiteral\("([^"]+)"\)\)', source.read_text(encoding="utf-8"))
        if m:
            return m.group(1)
    m = re.search(r'"([^"]*[\u4e00-\u9fff][^"]*)"', comment)
    return m.group(1) if m else ""


def first_sentence(comment):
    m = re.match(r"(.+?[.:;])(\s|$)", comment)
    return (m.group(1) if m else comment).rstrip(".:;")


def modules():
    for area in AREAS:
        for header in sorted((ROOT / "src" / area).glob("U*.h")):
            found = window_class(header)
            if found:
                yield area, header, found[0], found[1]


def table():
    rows = ["| module | window | what it is for |", "|---|---|---|"]
    for area, header, cls, comment in modules():
        rows.append(f"| `{area}/{header.stem}` | {caption(header, comment)} | {first_sentence(comment)} |")
    return "\n".join(rows)


def readme_table():
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        return None, text
    return text.split(BEGIN, 1)[1].split(END, 1)[0].strip(), text


def main(argv):
    if "--check" in argv:
        missing = [f"src/{a}/{h.name}: class {c} has no opening comment" for a, h, c, com in modules() if not com]
        current, _ = readme_table()
        if current != table():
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
        (ROOT / "README.md").write_text(f"{head}{BEGIN}\n{table()}\n{END}{tail}", encoding="utf-8")
        return 0
    print(table())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
