#!/usr/bin/env bash
# A first launch with an empty data folder makes one welcome note, "Welcome" / "Welcome to
# Mirvo.", and reopens it; an empty store gets it again at a later launch, flag or not.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

expect_welcome_note()
{
    e2e_wait_for_note_count 1 || e2e_fail "no welcome note in notes.json"
    [ "$(jq -r '.notes[0].title' "$(e2e_notes_file)")" = "Welcome" ] ||
        e2e_fail "the note is not titled Welcome"
    [ "$(jq -r '.notes[0].text' "$(e2e_notes_file)")" = "Welcome to Mirvo." ] ||
        e2e_fail "the note is not the welcome note"
}

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
expect_welcome_note
e2e_wait_for '[ "$(jq ".notes[0].isOpen" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "the welcome note was not opened"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
jq -e '.hasShownWelcomeNote == true' "$(e2e_data_folder)/preferences.json" >/dev/null ||
    e2e_fail "the flag was not set"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM

jq '.notes = []' "$(e2e_notes_file)" >"$E2E_ROOT/empty.json" && mv "$E2E_ROOT/empty.json" "$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "welcome note made for a first launch"
expect_welcome_note
e2e_stop_mirvo TERM
echo "PASS"
