# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by tools/run.sh and tools/test.sh; sourced, not run.
# Installs what tools/packages.txt lists, configures and builds with CMake and Ninja,
# and provides a private X server for programs that need one.

SUITE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Build and test jobs: SUITE_JOBS when set (a shared machine), else one a processor.
SUITE_JOBS="${SUITE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

suite_log() { printf '[suite] %s\n' "$*" >&2; }

# Package names, one a line; blank lines and # comments are allowed.
suite_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$SUITE_ROOT/tools/packages.txt" | grep -v '^$'
}

# The listed packages that are not installed, one a line.
suite_missing_packages() {
    local pkg
    while read -r pkg; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done < <(suite_packages)
}

suite_install_packages() {
    local missing=()
    mapfile -t missing < <(suite_missing_packages)
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    suite_log "installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            suite_log "not root and no sudo: install these first: ${missing[*]}"
            return 1
        fi
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    # A fresh machine has no package index yet; a stale one shows when install fails.
    # Either way the index is refreshed once.
    local updated=0
    if ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
        "${sudo[@]}" apt-get update
        updated=1
    fi
    if ! "${sudo[@]}" apt-get install -y "${missing[@]}"; then
        [ "$updated" -eq 0 ] || return 1
        "${sudo[@]}" apt-get update
        "${sudo[@]}" apt-get install -y "${missing[@]}"
    fi
}

# suite_configure <build dir> <build type> [extra cmake arguments...]
suite_configure() {
    local dir="$1" type="$2"
    shift 2
    cmake -S "$SUITE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}

# suite_build <build dir> [targets...]; every target when none is named.
suite_build() {
    local dir="$1"
    shift
    local targets=()
    if [ "$#" -gt 0 ]; then
        targets=(--target "$@")
    fi
    cmake --build "$dir" -j"$SUITE_JOBS" "${targets[@]}"
}

# suite_quietly <log file> <what> <command...>: runs the command with its output appended
# to the log file, says only what it does, and prints the log when the command fails.
suite_quietly() {
    local log="$1" what="$2"
    shift 2
    suite_log "$what"
    printf '\n$ %s\n' "$*" >>"$log"
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        suite_log "failed: $what (the log above is kept in $log)"
        return 1
    fi
}

# suite_build_progress <log file> <build dir> [targets...]: builds as suite_build does,
# with Ninja's output in the log file and one line of progress on the terminal (a few
# steps when the output is not a terminal); prints the log when the build fails.
suite_build_progress() {
    local log="$1"
    shift
    printf '\n$ build %s\n' "$*" >>"$log"
    local status line done_steps total last=-1 pct statusfile
    local tty=0
    [ -t 2 ] && tty=1
    statusfile="$(mktemp)"
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        # Ninja's "[done/total]" lines; its first step may re-run CMake and change the total.
        if [[ "$line" =~ ^\[([1-9][0-9]*)/([0-9]+)\] ]]; then
            done_steps="${BASH_REMATCH[1]}" total="${BASH_REMATCH[2]}"
            pct=$((100 * done_steps / total))
            if [ "$tty" -eq 1 ]; then
                printf '\r[suite] building: %d/%d (%d%%)' "$done_steps" "$total" "$pct" >&2
            elif [ $((pct / 25)) -ne "$last" ]; then
                last=$((pct / 25))
                suite_log "building: $done_steps/$total ($pct%)"
            fi
        fi
    done < <(suite_build "$@" 2>&1; echo "$?" >"$statusfile")
    [ "$tty" -eq 1 ] && printf '\n' >&2
    status="$(cat "$statusfile")"
    rm -f "$statusfile"
    if [ "${status:-1}" -ne 0 ]; then
        cat "$log" >&2
        suite_log "build failed (the log above is kept in $log)"
        return 1
    fi
}

# The normal build, shared by run.sh and test.sh so that neither rebuilds the other's work.
SUITE_NORMAL_BUILD=("$SUITE_ROOT/build" RelWithDebInfo -DSUITE_SANITIZE=OFF -DSUITE_BENCHMARKS=ON)

# True when DISPLAY names an X server this machine can reach.
suite_display_usable() {
    [ -n "${DISPLAY:-}" ] || return 1
    case "$DISPLAY" in
        :*)
            local n="${DISPLAY#:}"
            n="${n%%.*}"
            [ -S "/tmp/.X11-unix/X$n" ]
            ;;
        *) return 0 ;;
    esac
}

SUITE_XVFB_PID=""

suite_stop_xvfb() {
    if [ -n "$SUITE_XVFB_PID" ]; then
        kill "$SUITE_XVFB_PID" 2>/dev/null || true
        wait "$SUITE_XVFB_PID" 2>/dev/null || true
        SUITE_XVFB_PID=""
    fi
}

# Starts Xvfb on a display it picks itself (free at that moment, no race with other
# runs) and sets SUITE_XVFB_DISPLAY to its name, e.g. ":99". Call it in the shell
# itself, not in $(...), and trap suite_stop_xvfb.
suite_start_xvfb() {
    local fdfile
    fdfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    SUITE_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        if [ -s "$fdfile" ]; then
            break
        fi
        if ! kill -0 "$SUITE_XVFB_PID" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    local n
    n="$(tr -dc '0-9' <"$fdfile")"
    rm -f "$fdfile"
    if [ -z "$n" ]; then
        suite_log "Xvfb did not start"
        suite_stop_xvfb
        return 1
    fi
    SUITE_XVFB_DISPLAY=":$n"
}
