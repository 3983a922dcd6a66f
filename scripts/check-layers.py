#!/usr/bin/env python3
"""Checks that every #include "..." under src/ points down the layers of the source tree.

The layers, lowest first, and the folders of each (docs/architecture.md explains them). A file may include
files of its own layer and of the layers before it; an include of a later layer fails, with the file, the
line and the two layers. A source file outside every layer's folders fails too, so that a new folder is
given its place here first.

    scripts/check-layers.py [--src DIR]
"""

import argparse
import os
import re
import sys

LAYERS = [
    ("platform", ["platform"]),
    ("foundation", ["foundation"]),
    ("online", ["online"]),
    ("game", ["model", "world"]),
    ("ui", ["ui"]),
    ("screens", ["screens"]),
    ("app", ["app"]),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(relative_path):
    """The (rank, name) of the layer a path relative to src/ lies in, or None."""
    top = relative_path.replace(os.sep, "/").split("/", 1)[0]
    for rank, (name, folders) in enumerate(LAYERS):
        if top in folders:
            return rank, name
    return None


def included_path(src, including_dir, include):
    """The included file relative to src/: beside the including file when it is there, else from src/."""
    beside = os.path.normpath(os.path.join(including_dir, include))
    if os.path.exists(beside):
        return os.path.relpath(beside, src)
    return os.path.normpath(include)


def check(src):
    """Every fault as a line of text, in file order."""
    faults = []
    for directory, subdirs, files in os.walk(src):
        subdirs.sort()
        for file_name in sorted(files):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, file_name)
            relative = os.path.relpath(path, src)
            own = layer_of(relative)
            if own is None:
                faults.append(f"{relative}: lies in no layer's folder")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = layer_of(included_path(src, directory, match.group(1)))
                    if target is not None and target[0] > own[0]:
                        faults.append(f'{relative}:{number}: the {own[1]} layer includes "{match.group(1)}" '
                                      f"of the later {target[1]} layer")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_src = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src")
    parser.add_argument("--src", default=default_src, help="the source tree (default: the project's src/)")
    src = os.path.normpath(parser.parse_args().src)
    if not os.path.isdir(src):
        print(f"check-layers: no source tree at {src}", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
