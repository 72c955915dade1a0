#!/usr/bin/env bash
# Another writer leaves two notes on the server that Mirvo cannot take: one malformed (no date
# of change) and one 20 MB large. The good note written with them still arrives, the user is
# told once, the status settles at idle, and sync goes on both ways: a note typed here reaches
# the server and a later note from elsewhere arrives, without a second notice.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"

enable_sync_as_alice

broken=$(new_id) huge=$(new_id) fine=$(new_id)
python3 -c 'import sys; sys.stdout.write("x" * 20000000)' >"$E2E_ROOT/huge.txt"
# All three in one write, so that one pull meets them.
jq -n --arg broken "$broken" --argjson huge "$(note_document "$huge" "Huge scan" "")" \
    --argjson fine "$(note_document "$fine" "" "arrives fine")" --rawfile text "$E2E_ROOT/huge.txt" \
    '{docs: [{_id: $broken, recordType: "NoteRecord", fields: {title: {t: "string", v: "Broken recipe"}}},
             ($huge | .fields.text.v = $text), $fine]}' >"$E2E_ROOT/docs.json"
as_alice -X POST "$server/$database/_bulk_docs" -d @"$E2E_ROOT/docs.json" >/dev/null ||
    e2e_fail "could not write the notes"

E2E_TIMEOUT=60
e2e_wait_for '[ -n "$(stored_note "$fine")" ]' || e2e_fail "the good note did not arrive"
# One notice for both, naming them by their record names in its key.
e2e_wait_for_log "alert shown: Some Notes Were Left Out of Sync"
e2e_launch_log | grep "alert shown: Some Notes Were Left Out of Sync" | grep "$broken" | grep -q "$huge" ||
    e2e_fail "the notice does not cover both notes: $(e2e_launch_log | grep "alert shown")"
notice=""
e2e_wait_for 'notice=$(e2e_windows_named "^Mirvo$" | head -n 1); [ -n "$notice" ]' || e2e_fail "no notice window"
e2e_give_keyboard "$notice"
e2e_press Return
[ -z "$(stored_note "$broken")$(stored_note "$huge")" ] || e2e_fail "a note that cannot be read was stored"
grep -q "$broken" "$(e2e_data_folder)/ck-skipped-records.json" &&
    grep -q "$huge" "$(e2e_data_folder)/ck-skipped-records.json" || e2e_fail "the set-aside notes are not kept"

e2e_new_note_with_keyboard
xdotool type --delay 40 "typed here"
e2e_wait_for '[ -n "$(jq -r ".notes[] | select(.text == \"typed here\") | .id" "$(e2e_notes_file)")" ]' ||
    e2e_fail "the typed note was not saved"
typed=$(jq -r '.notes[] | select(.text == "typed here") | .id' "$(e2e_notes_file)")
e2e_wait_until as_alice "$server/$database/$typed" || e2e_fail "the typed note did not reach the server"

later=$(new_id)
note_document "$later" "" "arrives later" | as_alice -X PUT "$server/$database/$later" -d @- >/dev/null
e2e_wait_for '[ -n "$(stored_note "$later")" ]' || e2e_fail "a later note did not arrive"
[ "$(e2e_launch_log_count "alert shown: Some Notes Were Left Out of Sync")" -eq 1 ] ||
    e2e_fail "the user was told more than once"
e2e_wait_for 'e2e_launch_log | grep "Sync status" | tail -n 1 | grep -q "Sync status idle"' ||
    e2e_fail "the status did not settle: $(e2e_launch_log | grep "Sync status" | tail -n 3)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
