#!/usr/bin/env bash
# A long note, loaded in slices with a calculation on its first line, survives a quit: its last
# character deleted at the keyboard is on disk when SIGTERM has ended the program with status 0,
# and the relaunch loads that text whole and writes it back unchanged.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id=00000000-0000-4000-8000-000000000001
mkdir -p "$(e2e_data_folder)"
# 9,375 lines of 64 characters: 600,000 in all.
jq -n --arg id "$id" '{formatVersion: 3, notes: [{id: $id,
        text: ("12 * 3 =" + " " * 55 + "\n" + ([range(1; 9375) | ("Line \(. + 100000) of the long text: milk, eggs and the things to do" + " " * 63)[0:63] + "\n"] | add)),
        color: "yellow", frame: [[200, 200], [400, 500]], isOpen: true}]}' >"$(e2e_notes_file)"
stored_length() { jq --arg id "$id" '.notes[] | select(.id == $id) | .text | length' "$(e2e_notes_file)"; }
[ "$(stored_length)" -eq 600000 ] || e2e_fail "the seed is not 600,000 characters"
# What the deletion leaves: the text without its last line break.
jq '.notes[0].text[0:-1]' "$(e2e_notes_file)" >"$E2E_ROOT/expected.json"
kept_as_expected() { jq '.notes[0].text' "$(e2e_notes_file)" | cmp -s - "$E2E_ROOT/expected.json"; }

e2e_start_mirvo
window=$(e2e_wait_for_window '^Mirvo note: 12 \* 3 =')
e2e_wait_for_log "text of 600000 characters loaded in"
e2e_focus_note_text "$window"
e2e_press ctrl+End BackSpace
e2e_wait_for '[ "$(stored_length)" -eq 599999 ]' ||
    e2e_fail "the deletion was not saved: $(stored_length) characters"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
kept_as_expected || e2e_fail "the quit left another text of $(stored_length) characters"
! e2e_launch_log_has "emergency copy" || e2e_fail "the quit fell back to an emergency copy"

e2e_start_mirvo
e2e_wait_for_log "text of 599999 characters loaded in"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
kept_as_expected || e2e_fail "the relaunch left another text of $(stored_length) characters"
echo "PASS: long note quit"
