#!/usr/bin/env bash
# The global New Note shortcut makes a note window and saves the note at once; a window moved on
# the display keeps its new place, and comes back there after SIGTERM and a new launch; a second
# copy only hands over: the running one brings the last used note forward and nothing else changes.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
[ -z "$(e2e_note_windows)" ] || e2e_fail "a note window before any note exists"

e2e_press ctrl+alt+n
window=$(e2e_wait_for_window '^Mirvo note: ')
# Saved within a second of the window.
e2e_wait_for_note_count 1 1000 || e2e_fail "notes.json did not gain the note within a second"
[ "$(jq '.notes[0].isOpen' "$(e2e_notes_file)")" = true ] || e2e_fail "the note is not saved as open"

first_frame=$(jq -c '.notes[0].frame' "$(e2e_notes_file)")
e2e_wait_for_window_at_rest "$window"
xdotool windowmove "$window" 500 120
e2e_wait_for '[ "$(e2e_window_geometry "$window" | cut -d" " -f1-2)" = "500 120" ]' ||
    e2e_fail "the window did not move"
e2e_wait_for '[ "$(jq -c ".notes[0].frame" "$(e2e_notes_file)")" != "$first_frame" ]' ||
    e2e_fail "the moved frame was not saved"
geometry=$(e2e_window_geometry "$window")
frame=$(jq -c '.notes[0].frame' "$(e2e_notes_file)")

second_status=0
timeout "$E2E_TIMEOUT" "$MIRVO_BINARY" >"$E2E_ROOT/second.log" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || e2e_fail "second copy exited with $second_status"
grep -qF "Mirvo launched" "$E2E_ROOT/second.log" && e2e_fail "the second copy launched"
e2e_wait_for_log "hand-off received: 0 arguments"
[ "$(e2e_note_windows)" = "$window" ] || e2e_fail "the reopen changed the note windows"
[ "$(e2e_note_count)" -eq 1 ] || e2e_fail "the reopen made a note"
[ "$(jq -c '.notes[0].frame' "$(e2e_notes_file)")" = "$frame" ] || e2e_fail "the reopen moved the note"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')
[ "$(e2e_window_geometry "$window")" = "$geometry" ] ||
    e2e_fail "reopened at $(e2e_window_geometry "$window"), was $geometry"
[ "$(jq -c '.notes[0].frame' "$(e2e_notes_file)")" = "$frame" ] || e2e_fail "stored frame changed"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
echo "PASS"
