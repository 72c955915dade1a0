#!/usr/bin/env bash
# The processor time the whole program takes while it idles with 20 of 200 notes open, as a
# returning user's launch leaves it: under Xvfb, the pointer in a corner no note covers, sampled
# from /proc/PID/stat over MIRVO_BENCH_SECONDS (60 by default) once the launch and the work it
# put off (the preview warm-up comes 3 s after the first paint) are over; printed is the share
# of one core it used.
#   bench/open_notes_idle_cpu.sh [build-dir]
set -euo pipefail
build_dir=${1:-build}
sample_seconds=${MIRVO_BENCH_SECONDS:-60}
# The launch's later work has run by then.
settle_seconds=5
target_percent=0.5
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
source "$bench_dir/lib/seed-notes.sh"
source "$bench_dir/lib/idle-cpu.sh"
e2e_setup "$build_dir/mirvo"
xdotool mousemove 1430 890

bench_seed_notes 200 20 "$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "launch preview warm-up"
e2e_wait_for_note_windows 20 || e2e_fail "not all 20 note windows showed"
sleep "$settle_seconds"

bench_report_idle_cpu "with 20 of 200 notes open" "$sample_seconds" "$target_percent"
