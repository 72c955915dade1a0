#!/usr/bin/env bash
# The processor time the whole program takes while it idles with the fan edge reveal running:
# under Xvfb, with the Spring switched on and none formed, the fan bubble waits parked at its
# corner behind an edge pill and the reveal's pointer tick runs. The pointer rests in the middle
# of the screen, far from every pill, where the tick slows down. Sampled from /proc/PID/stat
# over MIRVO_BENCH_SECONDS (10 by default) once the launch has settled; printed is the share of
# one core it used.
#   bench/fan_reveal_idle_cpu.sh [build-dir]
set -euo pipefail
build_dir=${1:-build}
sample_seconds=${MIRVO_BENCH_SECONDS:-10}
# Deferred launch work has run by then.
settle_seconds=2
target_percent=1
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
source "$bench_dir/lib/idle-cpu.sh"
e2e_setup "$build_dir/mirvo"

mkdir -p "$(e2e_data_folder)"
echo '{"hasShownWelcomeNote": true, "springEnabled": true, "alwaysShowFanBubble": true}' \
    >"$(e2e_data_folder)/preferences.json"
xdotool mousemove 720 300

# The fan bubble's window, mapped or (parked, without a compositor) not.
fan_bubble_window() { e2e_made_windows_named '^Mirvo fan bubble$'; }

e2e_start_mirvo
e2e_wait_for_log "window manager started"
e2e_wait_for '[ -n "$(fan_bubble_window)" ] || e2e_mirvo_ended' || true
e2e_fail_if_mirvo_ended "it ended before the fan bubble showed"
[ -n "$(fan_bubble_window)" ] || e2e_fail "no fan bubble window"
sleep "$settle_seconds"

bench_report_idle_cpu "with the fan reveal running" "$sample_seconds" "$target_percent"
