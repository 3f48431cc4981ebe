#!/usr/bin/env bash
# Usage: tools/run.sh [orlinde|tallowin|varnaby] [program arguments...]
# Installs what is missing, builds (RelWithDebInfo in build/) and starts the program.
# Without a usable display the program is started on a private X server for a few
# seconds to show that it comes up, then closed.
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

suite_install_packages
suite_configure "${SUITE_NORMAL_BUILD[@]}"
suite_build "$SUITE_ROOT/build" "$program"
exe="$SUITE_ROOT/build/$program/$program"

if suite_display_usable || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe" "$@"
fi

trap suite_stop_xvfb EXIT
suite_start_xvfb
display="$SUITE_XVFB_DISPLAY"
seconds="${SUITE_RUN_SECONDS:-5}"
suite_log "no display: starting $program on Xvfb $display for $seconds s"
status=0
DISPLAY="$display" QT_QPA_PLATFORM=xcb timeout "$seconds" "$exe" "$@" || status=$?
if [ "$status" -eq 124 ]; then
    suite_log "$program ran until closed; start it on a desktop to use it"
    exit 0
fi
exit "$status"
