#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: tools/atspi_tree.sh PROGRAM [arguments...]   (from the build folder's parent)
# A hand check of what a screen reader hears: starts a private X server, a session bus
# and the AT-SPI bus, runs build/PROGRAM/PROGRAM with Qt's accessibility on, prints its
# accessible tree (tools/atspi_tree.py) and closes it. Needs xvfb, dbus and
# python3-pyatspi; not part of the tests.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
shift
binary="$here/../build/$program/$program"
if [ "${INSIDE_SESSION:-}" != 1 ]; then
    exec env INSIDE_SESSION=1 xvfb-run -a dbus-run-session -- "$0" "$program" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
"$binary" "$@" &
pid=$!
status=0
/usr/bin/python3 "$here/atspi_tree.py" "$program" || status=$?
kill "$pid" "$launcher" 2>/dev/null || true
exit "$status"
