#!/usr/bin/env bash
# Whole-process opening of one huge note under Xvfb: an open note of 5,000,000 characters
# (78,125 lines of 64) is in notes.json; measured are the time from starting mirvo to its window
# on the display, the resident memory then, and how long a SIGTERM sent half a second after the
# start takes to end the program (the text must still be in notes.json afterwards). Several runs.
#   bench/large_note_open.sh [build-dir]      MIRVO_BENCH_RUNS=3 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-3}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
e2e_setup "$build_dir/mirvo"

seed="$E2E_ROOT/seed.json"
jq -n '{formatVersion: 3, notes: [{
    id: "00000000-0000-4000-8000-000000000001",
    text: ([range(78125) | ("Line \(. + 100000) of the long text: milk, eggs and the things to do today" + " " * 63)[0:63] + "\n"] | add),
    color: "yellow", frame: [[200, 200], [400, 500]], isOpen: true, opacity: 1}]}' >"$seed"
[ "$(jq '.notes[0].text | length' "$seed")" -eq 5000000 ] || e2e_fail "the seed is not 5,000,000 characters"

fresh_data()
{
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    echo '{"hasShownWelcomeNote": true}' >"$XDG_DATA_HOME/Mirvo/preferences.json"
    cp "$seed" "$XDG_DATA_HOME/Mirvo/notes.json"
    : >"$E2E_ROOT/mirvo.log"
}

opened=() stopped=()
for run in $(seq "$runs"); do
    fresh_data
    started=$(e2e_now_us)
    e2e_start_mirvo
    until [ -n "$(e2e_note_windows)" ]; do
        [ $(($(e2e_now_us) - started)) -lt $((E2E_TIMEOUT * 1000000)) ] || e2e_fail "no note window"
        sleep 0.005
    done
    shown=$(($(e2e_now_us) - started))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$MIRVO_PID/status")
    e2e_stop_mirvo TERM
    opened+=("$shown")

    fresh_data
    e2e_start_mirvo
    sleep 0.5
    asked=$(e2e_now_us)
    e2e_stop_mirvo TERM
    ended=$(($(e2e_now_us) - asked))
    stopped+=("$ended")
    [ "$(jq '.notes[0].text | length' "$XDG_DATA_HOME/Mirvo/notes.json")" -eq 5000000 ] ||
        e2e_fail "the text was not kept through the SIGTERM"
    printf 'run %d: window after %d ms, RSS %d MB; SIGTERM at 0.5 s ended it after %d ms (status %s)\n' \
        "$run" $((shown / 1000)) $((rss / 1024)) $((ended / 1000)) "$MIRVO_EXIT_STATUS"
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
printf '5,000,000-character note: window after median %d ms (%d runs; target < 2000 ms)\n' \
    $(($(median "${opened[@]}") / 1000)) "$runs"
printf 'SIGTERM during the launch: ended after median %d ms\n' $(($(median "${stopped[@]}") / 1000))
