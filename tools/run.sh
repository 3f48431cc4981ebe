#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: tools/run.sh [orlinde|tallowin|varnaby] [program arguments...]
# Installs what is missing, builds (RelWithDebInfo in build/) and starts the program.
# The set-up shows only its steps and the build's progress; their whole output goes to
# build/run.log, which is printed when a step fails. Without a usable display the
# program is started on a private X server for a few seconds (SUITE_RUN_SECONDS) to show
# that its window comes up, then closed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program="${1:-orlinde}"
[ "$#" -gt 0 ] && shift
case "$program" in
    orlinde|tallowin|varnaby) ;;
    *)
        echo "usage: tools/run.sh [orlinde|tallowin|varnaby] [program arguments...]" >&2
        exit 2
        ;;
esac

mkdir -p "$SUITE_ROOT/build"
log="$SUITE_ROOT/build/run.log"
: >"$log"

missing="$(suite_missing_packages | tr '\n' ' ')"
if [ -n "$missing" ]; then
    suite_quietly "$log" "installing packages: $missing" suite_install_packages
fi
suite_quietly "$log" "configuring build/" suite_configure "${SUITE_NORMAL_BUILD[@]}"
suite_build_progress "$log" "$SUITE_ROOT/build" "$program"
suite_log "built $program (log in build/run.log)"
exe="$SUITE_ROOT/build/$program/$program"

if suite_display_usable || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe" "$@"
fi

# No display: start the program on Xvfb, wait for its window, close it after a while.
trap suite_stop_xvfb EXIT
suite_start_xvfb
display="$SUITE_XVFB_DISPLAY"
seconds="${SUITE_RUN_SECONDS:-5}"
suite_log "no display: starting $program on Xvfb $display for $seconds s"
# Qt wants a private runtime folder; a session without a desktop often has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'suite_stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$exe" "$@" &
pid=$!

# The program's top-level window, once it is mapped: Qt names the window class after
# the executable. Prints the window's title.
shown_window() {
    local id title
    while read -r id title; do
        if DISPLAY="$display" xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            printf '%s\n' "$title"
            return 0
        fi
    done < <(DISPLAY="$display" xwininfo -root -children 2>/dev/null |
             sed -n "s/^ *\(0x[0-9a-f]*\) \(\"[^\"]*\"\): (\"$program\" .*/\1 \2/p")
    return 1
}

window=""
start=$SECONDS
while [ $((SECONDS - start)) -lt "$seconds" ] && kill -0 "$pid" 2>/dev/null; do
    if [ -z "$window" ]; then
        window="$(shown_window || true)"
    fi
    sleep 0.2
done

if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -z "$window" ]; then
        suite_log "$program was still running after $seconds s but showed no window; closed it"
        exit 1
    fi
    suite_log "$program came up (window $window) and was closed after $seconds s; start it on a desktop to use it"
    exit 0
fi
status=0
wait "$pid" || status=$?
suite_log "$program ended by itself after $((SECONDS - start)) s with status $status"
exit "$status"
