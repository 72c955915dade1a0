#!/usr/bin/env bash
# Whole-process opening of huge notes under Xvfb. Measured, over several runs:
# - an open note of 5,000,000 characters (78,125 lines of 64) in notes.json: the time from
#   starting mirvo to its window on the display, to its whole text in the view (the editor's
#   "characters loaded" line), and the peak resident memory then (targets: < 2 s, < 400 MB);
# - the same note beside a small one: the small note's window is on the display before the big
#   text is all in;
# - with a note of 20,000,000 characters open, how long SIGTERM takes to end the program, sent as
#   its window shows (the text still loading) and once the text is in (target < 2 s), and of that
#   what quitting added to the note's own save (target < 0.5 s): the save is the program's own
#   trace from "quit requested" to "notes written"; the text must still be in notes.json
#   afterwards.
#   bench/large_note_open.sh [build-dir]      MIRVO_BENCH_RUNS=3 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-3}
# Set before the helpers, which take 20 s when none is set: a busy machine loads 20M slower.
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
# The program's trace says when the quit began and when the notes were written.
export QT_LOGGING_RULES="com.mirvo.app.Startup.info=true"
e2e_setup "$build_dir/mirvo"

big_id=00000000-0000-4000-8000-000000000001
small_id=00000000-0000-4000-8000-000000000002
# seed FILE LINES [small]: an open note of LINES lines of 64 characters, and a small one.
seed()
{
    jq -n --argjson lines "$2" --argjson small "${3:-false}" --arg big "$big_id" --arg id "$small_id" '
        {formatVersion: 3, notes: ([{id: $big,
            text: ([range($lines) | ("Line \(. + 100000) of the long text: milk, eggs and the things to do today" + " " * 63)[0:63] + "\n"] | add),
            color: "yellow", frame: [[200, 200], [400, 500]], isOpen: true, opacity: 1}]
          + if $small then [{id: $id, text: "A small note", color: "blue",
            frame: [[700, 200], [300, 300]], isOpen: true, opacity: 1}] else [] end)}' >"$1"
}
seed "$E2E_ROOT/five.json" 78125
seed "$E2E_ROOT/five-and-small.json" 78125 true
seed "$E2E_ROOT/twenty.json" 312500
[ "$(jq '.notes[0].text | length' "$E2E_ROOT/five.json")" -eq 5000000 ] || e2e_fail "the seed is not 5,000,000 characters"
[ "$(jq '.notes[0].text | length' "$E2E_ROOT/twenty.json")" -eq 20000000 ] || e2e_fail "the seed is not 20,000,000 characters"

start_with()
{
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    echo '{"hasShownWelcomeNote": true}' >"$XDG_DATA_HOME/Mirvo/preferences.json"
    cp "$1" "$XDG_DATA_HOME/Mirvo/notes.json"
    : >"$E2E_ROOT/mirvo.log"
    started=$(e2e_now_us)
    e2e_start_mirvo
}
since_start() { echo $(($(e2e_now_us) - started)); }
# Polls, each look timed: echoes the microseconds from the start to the condition holding.
time_until()
{
    until eval "$1"; do
        [ "$(since_start)" -lt $((E2E_TIMEOUT * 1000000)) ] || e2e_fail "timed out: $1"
        e2e_fail_if_mirvo_ended "the program ended waiting for: $1"
        sleep 0.005
    done
    since_start
}
loaded() { e2e_launch_log_has "characters loaded in"; }
window_of() { [ -n "$(e2e_windows_named "^Mirvo note: $1")" ]; }
# Sends SIGTERM and echoes "MICROSECONDS-UNTIL-THE-END MICROSECONDS-OF-THE-SAVE".
stop_timed()
{
    local asked ended save
    asked=$(e2e_now_us)
    e2e_stop_mirvo TERM
    ended=$(($(e2e_now_us) - asked))
    save=$(e2e_launch_log | awk '/Startup: .* quit requested$/ && !asked { asked = $2 }
                                 /Startup: .* notes written$/ && asked && !written { written = $2 }
                                 END { printf "%d", (written - asked) * 1000 }')
    echo "$ended $save"
}
kept() { [ "$(jq --arg id "$big_id" '.notes[] | select(.id == $id) | .text | length' "$XDG_DATA_HOME/Mirvo/notes.json")" -eq "$1" ]; }

shown=() opened=() peaks=() small_first=0 mid_load=() after_load=() mid_added=() after_added=()
for run in $(seq "$runs"); do
    start_with "$E2E_ROOT/five.json"
    shown+=("$(time_until '[ -n "$(e2e_note_windows)" ]')")
    opened+=("$(time_until loaded)")
    peaks+=("$(awk '/^VmHWM:/ {print $2}' "/proc/$MIRVO_PID/status")")
    stop_timed >/dev/null
    kept 5000000 || e2e_fail "the 5,000,000 characters were not kept"

    start_with "$E2E_ROOT/five-and-small.json"
    time_until 'window_of "A small note"' >/dev/null
    loaded || small_first=$((small_first + 1))
    stop_timed >/dev/null

    start_with "$E2E_ROOT/twenty.json"
    time_until '[ -n "$(e2e_note_windows)" ]' >/dev/null
    midway=$(loaded && echo "(loaded already)" || echo "(still loading)")
    read -r ended save <<<"$(stop_timed)"
    mid_load+=("$ended") mid_added+=($((ended - save)))
    kept 20000000 || e2e_fail "the 20,000,000 characters were not kept through SIGTERM while loading"

    start_with "$E2E_ROOT/twenty.json"
    time_until loaded >/dev/null
    read -r ended save <<<"$(stop_timed)"
    after_load+=("$ended") after_added+=($((ended - save)))
    kept 20000000 || e2e_fail "the 20,000,000 characters were not kept through SIGTERM"
    printf 'run %d: 5M window %d ms, text in %d ms, peak RSS %d MB; 20M SIGTERM as shown %s %d ms (quitting added %d ms), once in %d ms (added %d ms)\n' \
        "$run" $((shown[-1] / 1000)) $((opened[-1] / 1000)) $((peaks[-1] / 1024)) "$midway" \
        $((mid_load[-1] / 1000)) $((mid_added[-1] / 1000)) $((after_load[-1] / 1000)) \
        $((after_added[-1] / 1000))
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
verdict() { [ "$1" -lt "$2" ] && echo met || echo MISSED; }
o=$(($(median "${opened[@]}") / 1000)) p=$(($(median "${peaks[@]}") / 1024))
m=$(($(median "${mid_load[@]}") / 1000)) a=$(($(median "${after_load[@]}") / 1000))
ma=$(($(median "${mid_added[@]}") / 1000)) aa=$(($(median "${after_added[@]}") / 1000))
printf '5,000,000-character note (median of %d runs): window after %d ms, whole text in after %d ms (target < 2000 ms: %s), peak RSS %d MB (target < 400 MB: %s)\n' \
    "$runs" $(($(median "${shown[@]}") / 1000)) "$o" "$(verdict "$o" 2000)" "$p" "$(verdict "$p" 400)"
printf 'a small note beside it showed before the big text was in: %d of %d runs\n' "$small_first" "$runs"
printf '20,000,000-character note open, SIGTERM ended the program after median %d ms while loading, %d ms once loaded (target < 2000 ms: %s)\n' \
    "$m" "$a" "$(verdict "$(( m > a ? m : a ))" 2000)"
printf 'what quitting added to the note'"'"'s own save: median %d ms while loading, %d ms once loaded (target < 500 ms: %s)\n' \
    "$ma" "$aa" "$(verdict "$(( ma > aa ? ma : aa ))" 500)"
