#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a Release build (build-bench) and runs them all:
# trace synthesis, click to repainted workbench, start-up (cold and warm)
# against three floor programs with the first paint of the later screens,
# the results record (recording, and sending to a throwaway PostgreSQL), and
# the memory of every screen shown at 3840x2160.
# Usage: bench/run_benchmarks.sh
# Timings vary with machine load; run it on an otherwise idle machine.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
jobs="${JOBS:-2}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target velmora_bench_trace velmora_bench_click velmora_bench_startup \
    velmora_startup_probe velmora_bench_record velmora_bench_class

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
bin="$build/bench"
status=0
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

echo
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -srm)"
echo
echo "== 1. Trace synthesis and clipping (target: a 1001-sample trace under 20 us)"
"$bin/velmora_bench_trace" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$log" --benchmark_out_format=json 2>&1 | grep -v '^\*\*\*WARNING\*\*\* Library was built as DEBUG'
fine_us="$(python3 -c 'import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == "BM_Synthesise_trace/12_median": print("%.2f" % b["real_time"])' "$log")"
if [ -n "$fine_us" ] && awk -v t="$fine_us" 'BEGIN {exit !(t < 20)}'; then
    echo "1001-sample trace (shape 12): median ${fine_us} us: target met"
else
    echo "1001-sample trace (shape 12): median ${fine_us:-?} us: target MISSED"
    status=3
fi

echo
echo "== 2. Click on a test point to repainted workbench (target: median under 4 ms)"
"$bin/velmora_bench_click" 2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2) || status=3

echo
echo "== 3. Start-up (targets: time at most 2x cold and 1.5x warm, peak memory at most 1.5x a one-line text window;"
echo "      later screens' first paint under 50 ms; at 1920x1080, a size the splash's bitmaps are shipped for,"
echo "      and for comparison as at a size they are not)"
"$bin/velmora_bench_startup" 30 2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2) || status=3

echo
echo "== 4. The results record (targets: a graded supply recorded in under 1 ms on the calling thread,"
echo "      median; 1,000 queued results sent to a lab server in under 100 ms)"
"$root/tests/record/with_postgres.sh" "$root/src/record/server" "$bin/velmora_bench_record" || status=3

echo
echo "== 5. Memory at 3840x2160 (bound: peak resident memory under 350 MB with every screen shown)"
# The bitmaps kept in memory are capped (256 MiB of pixmap cache); the rest
# is the window's backing store, fonts and widgets.
peak_kb=0
for turn in 1 2 3; do
    cache="$(mktemp -d)"
    for start in cold warm; do
        line="$(XDG_CACHE_HOME="$cache" VELMORA_PROBE_WINDOW=3840x2160 "$bin/velmora_startup_probe" screens 2>/dev/null)"
        kb="$(sed -n 's/.*screens_maxrss_kb=\([0-9]*\).*/\1/p' <<<"$line")"
        echo "  turn $turn, $start cache: ${kb:-?} kB after the splash, menu, My results, workbench and certificate"
        [ -n "$kb" ] && [ "$kb" -gt "$peak_kb" ] && peak_kb="$kb"
    done
    rm -rf "$cache"
done
if [ "$peak_kb" -gt 0 ] && [ "$peak_kb" -lt $((350 * 1024)) ]; then
    echo "Peak $((peak_kb / 1024)) MB: within the bound"
else
    echo "Peak $((peak_kb / 1024)) MB: bound MISSED"
    status=3
fi

echo
echo "== 6. The class view on 1,000 students x 12 exercises x 5 attempts (target: opened and drawn"
echo "      in under 300 ms, from SQLite and from PostgreSQL)"
"$root/tests/record/with_postgres.sh" "$root/src/record/server" "$bin/velmora_bench_class" || status=3

echo
if [ "$status" -eq 0 ]; then echo "All performance targets met."; else echo "Some performance targets were missed (see above)."; fi
exit "$status"
