#!/usr/bin/env bash
# The server's database is deleted and made again by its admin while Mirvo runs (a server reset,
# a restore), and another computer writes a note into the new one. Without a restart, Mirvo
# pulls that note within one turn of its change feed, and sends its own note to the new
# database too.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"

enable_sync_as_alice
own=5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B
e2e_wait_until as_alice "$server/$database/$own" || e2e_fail "the note did not reach the server"

admin -X DELETE "$server/$database" >/dev/null || e2e_fail "the admin could not delete the database"
# The server may still be letting go of the old database when the admin asks for the new one.
e2e_wait_until admin -X PUT "$server/$database" || e2e_fail "the admin could not make the database again"
admin -X PUT "$server/$database/_security" -d '{"members": {"names": ["alice"], "roles": []}}' >/dev/null ||
    e2e_fail "the admin could not open the new database to alice"
id=$(new_id)
note_document "$id" "" "written after the reset" | as_alice -X PUT "$server/$database/$id" -d @- >/dev/null ||
    e2e_fail "the other computer could not write"

# One long poll lasts 55 s; the check of the database after it finds the numbering went back.
E2E_TIMEOUT=90
e2e_wait_for '[ -n "$(stored_note "$id")" ]' || e2e_fail "the note written after the reset did not arrive"
e2e_wait_until as_alice "$server/$database/$own" || e2e_fail "this computer's note is missing from the new database"
[ "$(stored_note "$own" | jq -r .text)" = "synced soon" ] || e2e_fail "this computer's note changed"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
