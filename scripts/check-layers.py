#!/usr/bin/env python3
"""Checks that the folders of src/ form the stack of layers the README names.

The order is the line with arrows in the README's "Where things are" section,
lowest layer first, for example "base → platform → print, export → shell";
folders joined by commas share a layer. A folder may include headers of its
own folder and of the layers below it, never of a layer above it nor of
another folder of its own layer. Files directly in src/ (main.cpp) stand above
every layer. Any wrong-way include is reported with its file and line, and a
loop between folders is reported on its own.

    scripts/check-layers.py [root]     (root: the source tree, default ..)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def read_order(readme):
    """The layers of the README's order, lowest first: lists of folder names."""
    section = None
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                section = line[3:].strip()
                continue
            if section == "Where things are" and "→" in line:
                names = [n.strip(" `\t\n") for n in line.split("→")]
                return [[p.strip(" `") for p in n.split(",") if p.strip(" `")] for n in names]
    return None


def includes(src, folders):
    """(folder, file, line number, included header, its folder) of every
    include of a file in one of the folders of src/ that names a header of
    another of them."""
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        m = INCLUDE.match(text)
                        if not m or "/" not in m.group(1):
                            continue
                        target = m.group(1).split("/")[0]
                        if target in folders and target != folder:
                            yield folder, os.path.relpath(path, os.path.dirname(src)), number, m.group(1), target


def find_loop(edges):
    """A loop of folders in the include graph (a list that starts and ends on
    the same folder), or None."""
    state = {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                loop = visit(nxt, stack)
                if loop:
                    return loop
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            loop = visit(node, [])
            if loop:
                return loop
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    readme = os.path.join(root, "README.md")
    src = os.path.join(root, "src")
    order = read_order(readme)
    if not order:
        print(f"{readme}: no layer order (a line with \"→\") in the section \"Where things are\"")
        return 1
    level = {}
    for i, layer in enumerate(order):
        for name in layer:
            level[name] = i

    errors = []
    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    for folder in folders:
        if folder not in level:
            errors.append(f"src/{folder}/: folder not in the README's layer order")
    edges = {}
    for folder, path, number, header, target in includes(src, folders):
        edges.setdefault(folder, set()).add(target)
        if folder not in level or target not in level:
            continue
        if level[target] > level[folder]:
            errors.append(f"{path}:{number}: includes \"{header}\": {target} is a layer above {folder}")
        elif level[target] == level[folder]:
            errors.append(f"{path}:{number}: includes \"{header}\": {target} shares the layer of {folder}")
    loop = find_loop(edges)
    if loop:
        errors.append("folders include each other round a loop: " + " -> ".join(loop))

    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} layer fault(s); the order is: " + " → ".join(", ".join(l) for l in order))
        return 1
    print("layers kept: " + " → ".join(", ".join(l) for l in order))
    return 0


if __name__ == "__main__":
    sys.exit(main())
