#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: atspi_tree.py PROGRAM-NAME
# Prints what a screen reader reads of a running program: its accessible tree as AT-SPI
# gives it, a line a node ("[role] 'name' — 'description'"), the items of long lists left
# out. Needs python3-pyatspi (Debian) and the program on the same accessibility bus; see
# tools/atspi_tree.sh, which starts both.
import sys
import time

import pyatspi


def walk(node, depth, out):
    try:
        role, name, description = node.getRoleName(), node.name, node.description
    except Exception:
        return
    if role == "list item" and depth > 3:
        return
    line = "  " * depth + f"[{role}] {name!r}"
    if description:
        line += f" \u2014 {description!r}"
    out.append(line)
    for k in range(node.childCount):
        try:
            walk(node.getChildAtIndex(k), depth + 1, out)
        except Exception:
            pass


def main():
    want = sys.argv[1]
    # The program registers a moment after its window shows.
    for _ in range(40):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(k) for k in range(desktop.childCount)]
        apps = [a for a in apps if a is not None and want in (a.name or "")]
        if apps:
            out = []
            walk(apps[0], 0, out)
            if len(out) > 3:
                print("\n".join(out))
                return 0
        time.sleep(0.5)
    print(f"{want}: not on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
