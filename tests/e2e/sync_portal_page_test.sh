#!/usr/bin/env bash
# The sync server is reached through a proxy that starts answering 200 with an HTML page, as a
# captive portal does. While it lasts Mirvo sends at most a few requests a minute and its
# status says the server's answers cannot be read; once it stops, sync resumes by itself: a
# note written elsewhere meanwhile arrives and the status settles at idle.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"

proxy_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
portal=$E2E_ROOT/portal-on
requests=$E2E_ROOT/proxy-requests.txt
python3 "$(dirname "$0")/lib/portal_proxy.py" "$proxy_port" "$server" "$portal" "$requests" \
    >"$E2E_ROOT/proxy.log" 2>&1 &
E2E_SYNC_PIDS+=($!)
e2e_wait_until curl -sf "http://127.0.0.1:$proxy_port/" || e2e_fail "the proxy did not start"

real_server=$server
server=http://127.0.0.1:$proxy_port
set_account alice alice-password
server=$real_server
offer_sync
e2e_wait_for_log "sync enable: Enable completed" || e2e_fail "enabling did not complete"

: >"$portal"
e2e_wait_until grep -q portal "$requests" || e2e_fail "no request met the portal"
e2e_wait_for_log "Sync status error The sync server sent an answer Mirvo doesn’t understand."
# A minute of the portal: the feed backs off instead of asking again at once.
start=$(date +%s.%N)
sleep 60
answered=$(awk -v from="$start" '$1 >= from && $2 == "portal"' "$requests" | wc -l)
[ "$answered" -le 6 ] || e2e_fail "$answered requests met the portal in a minute"
echo "requests that met the portal in a minute: $answered"
rm -f "$portal"

id=$(new_id)
note_document "$id" "" "written while away" | as_alice -X PUT "$server/$database/$id" -d @- >/dev/null
E2E_TIMEOUT=90
e2e_wait_for '[ -n "$(stored_note "$id")" ]' || e2e_fail "sync did not resume after the portal"
e2e_wait_for 'e2e_launch_log | grep "Sync status" | tail -n 1 | grep -q "Sync status idle"' ||
    e2e_fail "the status did not settle: $(e2e_launch_log | grep "Sync status" | tail -n 3)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
