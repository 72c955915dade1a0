#!/usr/bin/env bash
# Whole-process delay of a note's title rail under Xvfb: from the pointer resting on the title
# to the rail's window showing, and from the pointer leaving for the desktop to the rail gone
# (the program waits 0.1 s either way). Polled closely; the cost of the look that saw the
# change is taken off. One program, several hovers.
#   bench/title_rail_delay.sh [build-dir]      MIRVO_BENCH_RUNS=10 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-10}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
e2e_setup "$build_dir/mirvo"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0B7E3C52-6A41-4F0D-9C1E-2D3F4A5B6C7D", text: "Alpha",
        color: "yellow", frame: [[200, 300], [300, 400]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')

rail_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo title rail' 2>/dev/null || true; }
# Microseconds until the rail is "shown" or "gone"; -1 after 5 s.
time_until_rail()
{
    local start look_start look
    start=$(e2e_now_us)
    while :; do
        if [ "$1" = shown ]; then [ -n "$(rail_windows)" ] && break; else [ -z "$(rail_windows)" ] && break; fi
        [ $(($(e2e_now_us) - start)) -lt 5000000 ] || { echo -1; return; }
        sleep 0.005
    done
    look_start=$(e2e_now_us)
    rail_windows >/dev/null
    look=$(($(e2e_now_us) - look_start))
    echo $(($(e2e_now_us) - start - 2 * look))
}

shown=() gone=()
for _ in $(seq "$runs"); do
    xdotool mousemove 1400 880
    e2e_wait_for '[ -z "$(rail_windows)" ]'
    xdotool mousemove --window "$window" 150 16
    shown+=("$(time_until_rail shown)")
    xdotool mousemove 1400 880
    gone+=("$(time_until_rail gone)")
done
e2e_stop_mirvo TERM

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "title rail shown after: median $(median "${shown[@]}") us (runs: ${shown[*]})"
echo "title rail gone after:  median $(median "${gone[@]}") us (runs: ${gone[*]})"
