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
e2e_setup "$build_dir/mirvo"

mkdir -p "$(e2e_data_folder)"
echo '{"hasShownWelcomeNote": true, "springEnabled": true, "alwaysShowFanBubble": true}' \
    >"$(e2e_data_folder)/preferences.json"
xdotool mousemove 720 300

# The fan bubble's window, mapped or (parked, without a compositor) not.
fan_bubble_window() { e2e_made_windows_named '^Mirvo fan bubble$'; }

# User and system time of the program so far, in clock ticks (fields 14 and 15; the command
# name before them may hold spaces).
cpu_ticks() { sed 's/.*) //' "/proc/$MIRVO_PID/stat" | awk '{print $12 + $13}'; }

e2e_start_mirvo
e2e_wait_for_log "window manager started"
e2e_wait_for '[ -n "$(fan_bubble_window)" ] || e2e_mirvo_ended' || true
e2e_fail_if_mirvo_ended "it ended before the fan bubble showed"
[ -n "$(fan_bubble_window)" ] || e2e_fail "no fan bubble window"
sleep "$settle_seconds"

shown=$(xdotool search --onlyvisible --pid "$MIRVO_PID" 2>/dev/null | grep -cx '[0-9]\+' || true)
started_us=$(e2e_now_us) started_ticks=$(cpu_ticks)
sleep "$sample_seconds"
ended_us=$(e2e_now_us) ended_ticks=$(cpu_ticks)
e2e_fail_if_mirvo_ended "it ended while it was sampled"
e2e_stop_mirvo TERM

percent=$(awk -v ticks=$((ended_ticks - started_ticks)) -v hz="$(getconf CLK_TCK)" \
    -v us=$((ended_us - started_us)) 'BEGIN { printf "%.2f", ticks / hz * 100 / (us / 1000000) }')
verdict=$(awk -v p="$percent" -v t="$target_percent" 'BEGIN { print (p < t ? "met" : "NOT met") }')
printf 'idle with the fan reveal running (%d windows shown): %s %% of one core over %d s' \
    "$shown" "$percent" "$sample_seconds"
printf ' (target < %d %%: %s)\n' "$target_percent" "$verdict"
