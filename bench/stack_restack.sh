#!/usr/bin/env bash
# The z-order pass of a 30-member pile with its handle strip under Xvfb and openbox: 30 real
# restacks through the window manager per pass, each pass waited out with a read of the
# window manager's stacking order. Google Benchmark's own repetitions.
#   bench/stack_restack.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
bench="$build_dir/bench/bench_stack_zorder"
[ -x "$bench" ] || { echo "no $bench: ninja -C $build_dir bench_stack_zorder" >&2; exit 1; }
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
# The lib wants the program; the bench brings its own windows.
e2e_setup "$build_dir/mirvo"
e2e_start_window_manager

QT_QPA_PLATFORM=xcb "$bench" --benchmark_filter=BM_StackZOrderPassOnDisplay \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>&1 |
    grep -E '^(BM_|Benchmark|-)'
