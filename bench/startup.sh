#!/usr/bin/env bash
# Whole-process start-up under Xvfb: the time from starting mirvo to its first note window on the
# display, with 200 notes of which 20 are open, and the resident memory once all 20 are shown
# (against a launch with the same notes all closed, for the cost of one open note). Several runs.
#   bench/startup.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/seed-notes.sh"
e2e_setup "$build_dir/mirvo"

seed="$E2E_ROOT/seed.json"
# 200 notes with a few lines each; the first 20 open, cascaded across the screen.
bench_seed_notes 200 20 "$seed"

# Starts mirvo on fresh folders holding the seed (all closed when asked); answers
# "<microseconds to the first note window> <RSS kB once `open` windows show>".
launch()
{
    local open=$1
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    if [ "$open" -eq 0 ]; then
        jq '.notes[].isOpen = false' "$seed" >"$XDG_DATA_HOME/Mirvo/notes.json"
    else
        cp "$seed" "$XDG_DATA_HOME/Mirvo/notes.json"
    fi
    : >"$E2E_ROOT/mirvo.log"
    local started shown=""
    started=$(e2e_now_us)
    e2e_start_mirvo
    if [ "$open" -gt 0 ]; then
        until [ -n "$(xdotool search --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo note: ' 2>/dev/null)" ]; do
            sleep 0.002
        done
        shown=$(($(e2e_now_us) - started))
        e2e_wait_for_note_windows "$open" || e2e_fail "not all notes opened"
    fi
    e2e_wait_for_log "window manager started"
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$MIRVO_PID/status")
    e2e_stop_mirvo TERM
    echo "${shown:-0} $rss"
}

read -r _ closed_rss < <(launch 0)
times=()
rss_total=0
for run in $(seq "$runs"); do
    read -r shown rss < <(launch 20)
    times+=("$shown")
    rss_total=$((rss_total + rss))
    printf 'run %d: first note window after %d ms, RSS %d MB with 20 notes open\n' \
        "$run" $((shown / 1000)) $((rss / 1024))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(((runs + 1) / 2))p")
mean_rss=$((rss_total / runs))
per_note=$(((mean_rss - closed_rss) / 20))
printf 'start-up to first note window: median %d ms, best %d ms, worst %d ms (%d runs; target < 1500 ms)\n' \
    $((median / 1000)) $(($(echo "$sorted" | head -n 1) / 1000)) $(($(echo "$sorted" | tail -n 1) / 1000)) "$runs"
printf 'resident memory: %d MB with 20 of 200 notes open, %d MB with all closed: %d kB per open note (target < 8 MB)\n' \
    $((mean_rss / 1024)) $((closed_rss / 1024)) "$per_note"
