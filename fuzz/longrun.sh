#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: fuzz/longrun.sh <build folder> <work folder> <target> [runs] [cores]
# The long run of one fuzz target: a copy of the program (so that a rebuild meanwhile
# changes nothing) run from a copy of its seeds, <runs> inputs (10 million
# unless told), pinned to the cores named (a list for taskset: "3" or "3,5"), stopped
# by a time guard of two hours. FUZZ_FORK=N shares the runs among N worker processes
# (libFuzzer's -fork), for a slow target; its status lines then count the crashes,
# hangs and memory faults of the workers ("oom/timeout/crash: 0/0/0"), and the run
# stops at the first crash. The log, the grown corpus and any crash, hang or leak input stay in
# <work folder>/<target>/; the last lines of the log give the runs, the time and the
# coverage (cov: edges, ft: features).
#
# ASan's quarantine of freed memory is kept at 8 MB (256 by default): with millions of
# short inputs a full quarantine costs more than the reader itself (the question files
# ran at a third of the speed with 64 MB) and keeps the process near libFuzzer's 2 GB
# memory limit; 8 MB still holds the last several thousand freed blocks, so a use after
# free within a run is caught. Without the stacks of allocations
# (malloc_context_size=0) the readers that make many small strings run faster again;
# to see where a reported block came from, run its input once more with the defaults:
# fuzz_<target> <input>.
set -eu
build="$1" work="$2" target="$3" runs="${4:-10000000}" core="${5:-}"
root="$(cd "$(dirname "$0")" && pwd)"
dir="$work/$target"
rm -rf "$dir"
mkdir -p "$dir/corpus"
cp "$root/corpus/$target/"* "$dir/corpus/"
cp "$build/fuzz/fuzz_$target" "$dir/"
# Inputs up to 4 kB, or the largest seed, unless FUZZ_MAX_LEN says otherwise.
maxlen=4096
for f in "$dir/corpus/"*; do
    n=$(wc -c <"$f")
    [ "$n" -le "$maxlen" ] || maxlen="$n"
done
maxlen="${FUZZ_MAX_LEN:-$maxlen}"
pin=""
if [ -n "$core" ]; then
    pin="taskset -c $core"
fi
start=$(date +%s)
status=0
ASAN_OPTIONS="quarantine_size_mb=8:malloc_context_size=0:${ASAN_OPTIONS:-}" \
    $pin "$dir/fuzz_$target" ${FUZZ_FORK:+-fork="$FUZZ_FORK"} -runs="$runs" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 \
    -max_total_time=7200 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" \
    >"$dir/log" 2>&1 || status=$?
end=$(date +%s)
echo "target $target: exit $status after $((end - start)) s" >>"$dir/log"
tail -n 12 "$dir/log"
exit "$status"
