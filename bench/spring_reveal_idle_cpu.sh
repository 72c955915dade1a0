#!/usr/bin/env bash
# The processor time the whole program takes while the Spring waits behind its edge pill: under
# Xvfb, three notes collapsed with their rail chips gather in a Spring that hides behind a pill
# at the bottom-left edge, and the reveal's pointer tick runs. The pointer rests in the middle of
# the screen, far from the pill, where the tick slows down. Sampled from /proc/PID/stat over
# MIRVO_BENCH_SECONDS (10 by default) once the pill shows and the launch has settled; printed
# is the share of one core it used.
#   bench/spring_reveal_idle_cpu.sh [build-dir]
set -euo pipefail
build_dir=${1:-build}
sample_seconds=${MIRVO_BENCH_SECONDS:-10}
# The pill's fade and the Spring's last steps have run by then.
settle_seconds=2
target_percent=1
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
source "$bench_dir/lib/idle-cpu.sh"
e2e_setup "$build_dir/mirvo"
e2e_start_window_manager
xdotool mousemove 720 450

mkdir -p "$(e2e_data_folder)"
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false}' >"$(e2e_data_folder)/preferences.json"
jq -n '{formatVersion: 3, notes: [range(3) as $i | {
        id: ("0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E0\($i + 1)"), text: ("n\($i + 1)"),
        color: "yellow", frame: [[300 + $i * 300, 560], [220, 180]], isOpen: true}]}' \
    >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open"
for n in 1 2 3; do e2e_wait_for_window_at_rest "$(e2e_note_window_titled "n$n")"; done
for n in 1 2 3; do e2e_collapse_note "n$n" 720 450; done
e2e_wait_for '[ -n "$(e2e_windows_named "^Mirvo reveal pill$")" ] &&
              [ -z "$(e2e_windows_named "^Mirvo Spring$")" ]' ||
    e2e_fail "the Spring did not hide behind a pill"
sleep "$settle_seconds"

bench_report_idle_cpu "with the Spring behind its pill" "$sample_seconds" "$target_percent"
