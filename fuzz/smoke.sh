#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: smoke.sh <fuzz target> <seed corpus> <work folder> <runs>
# A short, repeatable run: a fixed seed and number of runs, starting from the seeds.
# New inputs land in the work folder, emptied first, so the seeds stay as committed.
# Exits non-zero on a crash, a hang (10 s for one input), a leak or a sanitizer report.
set -eu
target="$1" seeds="$2" work="$3" runs="$4"
rm -rf "$work"
mkdir -p "$work/new"
exec "$target" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/new" "$seeds"
