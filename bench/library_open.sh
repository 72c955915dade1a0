#!/usr/bin/env bash
# Whole-process latency of opening the library with 200 notes under Xvfb, openbox and trayer:
# the time from the click on the tray menu's "Mirvo Library" to the program's "library window
# shown" line, written once the window is exposed and painted (the log polled a few
# milliseconds apart). Each run starts mirvo afresh, so every
# figure is a first opening, with the window built, rendered and laid out. Several runs.
#   bench/library_open.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/seed-notes.sh"
e2e_setup "$build_dir/mirvo"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
trayer --edge bottom --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start"

seed="$E2E_ROOT/seed.json"
bench_seed_notes 200 0 "$seed"

# Clicks the tray menu's row and answers the microseconds until the window said it was shown.
measure()
{
    local icon=$1 line="" x y width height started
    e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'menu $E2E_POPUP row \"Mirvo Library\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the tray menu logged no \"Mirvo Library\""
    read -r x y width height <<<"${line##* at }"
    xdotool mousemove --window "$E2E_POPUP" $((x + width / 2)) $((y + height / 2))
    # The clock runs from before the click: the figure holds the click's own delivery too.
    started=$(e2e_now_us)
    xdotool click 1
    until e2e_launch_log_has "library window shown"; do
        [ $(($(e2e_now_us) - started)) -lt 10000000 ] || { echo -1; return; }
        sleep 0.002
    done
    echo $(($(e2e_now_us) - started))
}

figures=()
for run in $(seq "$runs"); do
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    cp "$seed" "$XDG_DATA_HOME/Mirvo/notes.json"
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 200 notes"
    icon=$(e2e_wait_for_window '^Mirvo$')
    # Once the launch's last deferred work (the preview warm-up) has run: the figure is the
    # library's, not the start-up's.
    e2e_wait_for_log "launch preview warm-up:"
    figures+=("$(measure "$icon")")
    e2e_wait_for_window '^Mirvo Library$' >/dev/null
    e2e_stop_mirvo TERM
    printf 'run %d: %d ms from the tray command to the shown library\n' "$run" \
        $((figures[-1] / 1000))
done

sorted=$(printf '%s\n' "${figures[@]}" | sort -n)
printf 'tray "Mirvo Library" to the shown library window, 200 notes: median %d ms, worst %d ms (%d runs; target < 400 ms)\n' \
    $(($(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") / 1000)) \
    $(($(tail -n 1 <<<"$sorted") / 1000)) "$runs"
