#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: tools/test.sh
# Installs what is missing, then builds and runs every test twice: a normal build in
# build/ (RelWithDebInfo, with the benchmarks, each given a short smoke run) and a
# sanitizer build in build-asan/ (AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first report). Between the two, the fuzz
# build in build-fuzz/ (clang, libFuzzer) gives each fuzz target a short fixed run from
# its seeds. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

suite_install_packages

# Tests draw offscreen; the few that need a real X server find one in SUITE_XVFB_DISPLAY.
# DISPLAY itself is left alone so that it cannot switch the offscreen tests.
export QT_QPA_PLATFORM=offscreen
trap suite_stop_xvfb EXIT
if [ -z "${SUITE_XVFB_DISPLAY:-}" ]; then
    if suite_display_usable; then
        export SUITE_XVFB_DISPLAY="$DISPLAY"
    elif suite_start_xvfb; then
        export SUITE_XVFB_DISPLAY
        suite_log "Xvfb on $SUITE_XVFB_DISPLAY"
    else
        suite_log "warning: no X server for the tests that need one"
    fi
fi

run_ctest() {
    ctest --test-dir "$1" --output-on-failure -j"$SUITE_JOBS" --no-tests=error
}

suite_log "normal build"
suite_configure "${SUITE_NORMAL_BUILD[@]}"
suite_build "$SUITE_ROOT/build"
run_ctest "$SUITE_ROOT/build"

# Benchmarks are only started, to show they run; their figures mean nothing here.
shopt -s nullglob
for src in "$SUITE_ROOT"/bench/*.cpp; do
    name="$(basename "$src" .cpp)"
    suite_log "benchmark smoke run: $name"
    timeout 120 "$SUITE_ROOT/build/bench/$name" --benchmark_min_time=0.01 >/dev/null
done
shopt -u nullglob

suite_log "fuzz build: smoke runs of the fuzz targets"
suite_configure "$SUITE_ROOT/build-fuzz" RelWithDebInfo -DSUITE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
suite_build "$SUITE_ROOT/build-fuzz" fuzz_targets
run_ctest "$SUITE_ROOT/build-fuzz"

suite_log "sanitizer build"
suite_configure "$SUITE_ROOT/build-asan" Debug -DSUITE_SANITIZE=ON -DSUITE_BENCHMARKS=OFF
suite_build "$SUITE_ROOT/build-asan"
# Leak checking stays on for our code; the suppressions cover what Qt, fontconfig and
# the platform plugins keep until exit.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SUITE_ROOT/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
run_ctest "$SUITE_ROOT/build-asan"

suite_log "all tests passed"
