#!/usr/bin/env bash
# A termination nobody asked for in the program is not refused for ever: with the data folder
# read-only, SIGTERM writes the unsaved notes to a private emergency copy in the state folder and
# ends the program; the next launch offers the copy once.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_for_note_count 1 || e2e_fail "the first note was not saved"

data=$(e2e_data_folder)
chmod a-w "$data"
e2e_press ctrl+alt+n
e2e_wait_for '[ "$(grep -c "makeNewNote: presented" "$MIRVO_LOG")" -eq 2 ]' ||
    e2e_fail "no second note window"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
grep -qF "emergency copy written" "$MIRVO_LOG" || e2e_fail "no emergency copy was written"
[ "$(e2e_note_count)" -eq 1 ] || e2e_fail "the read-only folder took a write"
copy=$(find "$XDG_STATE_HOME/Mirvo/Emergency" -name 'notes-*.json' | head -n 1)
[ -n "$copy" ] || e2e_fail "no copy in the state folder"
[ "$(stat -c %a "$copy")" = 600 ] || e2e_fail "the copy is not private: $(stat -c %a "$copy")"
[ "$(stat -c %a "$XDG_STATE_HOME/Mirvo/Emergency")" = 700 ] || e2e_fail "the copy's folder is not private"
[ "$(jq '.notes | length' "$copy")" -eq 2 ] || e2e_fail "the copy does not hold both notes"

chmod u+w "$data"
e2e_start_mirvo
e2e_wait_for_log "alert shown: emergency-copy"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS on the next run"
[ "$(grep -c "alert shown: emergency-copy" "$MIRVO_LOG")" -eq 1 ] || e2e_fail "the copy was not offered once"
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_stop_mirvo TERM
[ "$(grep -c "alert shown: emergency-copy" "$MIRVO_LOG")" -eq 1 ] || e2e_fail "the copy was offered again"
echo "PASS"
