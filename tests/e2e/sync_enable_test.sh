#!/usr/bin/env bash
# Turning sync on against a real CouchDB-protocol server: pouchdb-server on 127.0.0.1 with the
# user alice. The account is in place as the program keeps it (server and user name in its
# settings, the password in gnome-keyring on the program's session bus); the launch offer's
# "Enable Sync" then turns sync on with no alert: the server holds alice's database with its
# zone marker, and a dated backup of the notes was made. With a user the server does not know
# the same offer ends in "Sync Wasn’t Enabled" and sync stays off.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
source "$(dirname "$0")/lib/sync-e2e.sh"

set_account alice alice-password
offer_sync
e2e_wait_for_log "sync enable: Enable completed" || e2e_fail "enabling did not complete"
curl -sf -u alice:alice-password "$server/$database/_local/mirvo-zone" >/dev/null ||
    e2e_fail "the server has no zone marker for alice"
e2e_wait_for 'jq -e ".cloudSyncEnabled == true" "$(e2e_data_folder)/preferences.json"' ||
    e2e_fail "sync was not switched on"
compgen -G "$(e2e_data_folder)/Backups/pre-cloud-enable-*" >/dev/null ||
    e2e_fail "no dated backup before the first sync"
e2e_launch_log_has "alert shown: Sync Wasn’t Enabled" && e2e_fail "enabling showed an alert"
e2e_stop_mirvo TERM

set_account nobody some-password
offer_sync
e2e_wait_for_log "alert shown: Sync Wasn’t Enabled" ||
    e2e_fail "an unknown user did not end in the refusal"
jq -e '.cloudSyncEnabled == false' "$(e2e_data_folder)/preferences.json" >/dev/null ||
    e2e_fail "sync is on without an account"
e2e_stop_mirvo TERM
