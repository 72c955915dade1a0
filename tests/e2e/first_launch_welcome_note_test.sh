#!/usr/bin/env bash
# A first launch with an empty data folder makes one welcome note and reopens it; the welcome
# is made once: after the note is deleted from notes.json, a later launch stays empty.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_for_note_count 1 || e2e_fail "no welcome note in notes.json"
jq -r '.notes[0].text' "$(e2e_notes_file)" | head -n 1 | grep -qxF "Welcome to Mirvo." ||
    e2e_fail "the note is not the welcome note"
e2e_wait_for '[ "$(jq ".notes[0].isOpen" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "the welcome note was not opened"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM

jq '.notes = []' "$(e2e_notes_file)" >"$E2E_ROOT/empty.json" && mv "$E2E_ROOT/empty.json" "$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 0 notes, 0 open"
e2e_stop_mirvo TERM
echo "PASS"
