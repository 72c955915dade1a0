#!/usr/bin/env bash
# The close glyph of an untitled note appears when the pointer is in the note's top band; a click
# on it closes the note, which is saved as closed and stays closed at the next launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# One open note without a title of its own.
mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "6F1C1E2A-3B4C-4D5E-8F70-8192A3B4C5D6", text: "Milk",
        color: "green", frame: [[200, 200], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
window=$(e2e_wait_for_window '^Mirvo note: ')

# The glyph sits 24 points in and 18 down from the note's top-left corner.
xdotool mousemove --window "$window" 24 18
xdotool click 1
e2e_wait_for_note_windows 0 || e2e_fail "the note window did not close"
e2e_wait_for '[ "$(jq ".notes[0].isOpen" "$(e2e_notes_file)")" = false ]' ||
    e2e_fail "the note was not saved as closed"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 0 open"
e2e_stop_mirvo TERM
echo "PASS"
