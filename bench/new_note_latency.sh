#!/usr/bin/env bash
# Whole-process latency of the global New Note key under Xvfb with 100 open notes: the time from
# the key to the new note's window holding the X input focus, and from the last typed key to the
# text in notes.json (both polled, a few milliseconds apart). Each run starts mirvo afresh and measures once within the first second after all
# windows are up, then again once the launch has settled. Several runs.
#   bench/new_note_latency.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/seed-notes.sh"
e2e_setup "$build_dir/mirvo"

seed="$E2E_ROOT/seed.json"
bench_seed_notes 100 100 "$seed"

# Microseconds until the X input focus is on a note window that is not among the given ones.
wait_for_new_focus()
{
    local started=$1 known=$2 focused
    while :; do
        focused=$(xdotool getwindowfocus 2>/dev/null || true)
        if [ -n "$focused" ] && ! grep -qx "$focused" <<<"$known" &&
            xdotool getwindowname "$focused" 2>/dev/null | grep -q '^Mirvo note: '; then
            echo $(($(e2e_now_us) - started))
            return
        fi
        [ $(($(e2e_now_us) - started)) -lt 5000000 ] || { echo -1; return; }
        sleep 0.001
    done
}

# Presses New Note, types a word at once, and answers "<key to focus µs> <last key to disk µs>".
measure()
{
    local marker=$1 known started focus typed saved
    known=$(e2e_note_windows)
    # From when xdotool has handed the key to the X server: its own start-up (tens of
    # milliseconds on a loaded machine) is not the program's.
    e2e_press ctrl+alt+n
    started=$(e2e_now_us)
    focus=$(wait_for_new_focus "$started" "$known")
    xdotool type --delay 0 "$marker"
    typed=$(e2e_now_us)
    until grep -qF "$marker" "$(e2e_notes_file)"; do
        [ $(($(e2e_now_us) - typed)) -lt 5000000 ] || { echo "$focus -1"; return; }
        sleep 0.002
    done
    saved=$(($(e2e_now_us) - typed))
    echo "$focus $saved"
}


early_focus=() early_saved=() settled_focus=() settled_saved=()
for run in $(seq "$runs"); do
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    cp "$seed" "$XDG_DATA_HOME/Mirvo/notes.json"
    : >"$E2E_ROOT/mirvo.log"
    e2e_start_mirvo
    e2e_wait_for_log "window manager started"
    e2e_wait_for_note_windows 100 || e2e_fail "not all notes opened"
    read -r focus saved < <(measure "earlyword$run")
    early_focus+=("$focus") early_saved+=("$saved")
    sleep 2
    read -r focus saved < <(measure "settledword$run")
    settled_focus+=("$focus") settled_saved+=("$saved")
    e2e_stop_mirvo TERM
    printf 'run %d: early %d ms to the keyboard, %d ms to disk; settled %d ms, %d ms\n' "$run" \
        $((early_focus[-1] / 1000)) $((early_saved[-1] / 1000)) \
        $((settled_focus[-1] / 1000)) $((settled_saved[-1] / 1000))
done

report()
{
    local name=$1 target=$2 values sorted
    shift 2
    values=$(printf '%s\n' "$@")
    sorted=$(sort -n <<<"$values")
    printf '%s: median %d ms, worst %d ms (%d runs; target < %d ms)\n' "$name" \
        $(($(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") / 1000)) \
        $(($(tail -n 1 <<<"$sorted") / 1000)) "$runs" "$target"
}
report "early: New Note key to the new note's keyboard" 100 "${early_focus[@]}"
report "early: last typed key to notes.json" 400 "${early_saved[@]}"
report "settled: New Note key to the new note's keyboard" 100 "${settled_focus[@]}"
report "settled: last typed key to notes.json" 400 "${settled_saved[@]}"
