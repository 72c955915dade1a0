#!/usr/bin/env bash
# A focus timer on a closed note runs out a few seconds after launch: its note comes forward on
# its own, and after a quit and a relaunch notes.json holds the timer in its short break, paused
# at its full 300 s, one session done and no run mark, though breaks start by themselves.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# Dates in the notes file count seconds from 2001-01-01 00:00 UTC. The phase ends 8 s from now,
# time enough for a slow launch to start the scheduler before it.
ends=$(($(date +%s) - 978307200 + 8))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson ends "$ends" '{formatVersion: 3, notes: [
    {id: "6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", text: "Timed", color: "yellow",
     frame: [[100, 100], [330, 480]], isOpen: false,
     floatingFocusTimers: [{id: "7A2B3C4D-5E6F-4B7C-9D8E-0F1A2B3C4D5E", mode: "focus",
                            phase: "focus", runMark: $ends, autoStartBreaks: true,
                            finishSound: "none", x: 40, y: 60}]},
    {id: "8B3C4D5E-6F7A-4C8D-AE9F-1A2B3C4D5E6F", text: "Open", color: "blue",
     frame: [[500, 100], [330, 480]], isOpen: true}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
e2e_wait_for_note_windows 1 || e2e_fail "the open note did not open"
e2e_wait_for_note_windows 2 || e2e_fail "the timed note did not come forward"

timer() { jq -c '.notes[] | select(.text == "Timed") | .floatingFocusTimers[0] |
                 {phase, pausedInterval, completedSessions, runMark}' "$(e2e_notes_file)"; }
expected='{"phase":"shortBreak","pausedInterval":300,"completedSessions":1,"runMark":null}'
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(timer)" = "$expected" ] || e2e_fail "after the finish the timer is $(timer)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes"
e2e_stop_mirvo TERM
[ "$(timer)" = "$expected" ] || e2e_fail "after a relaunch the timer is $(timer)"
