#!/usr/bin/env bash
# The sync server is reached through a proxy that starts answering 200 with an HTML page, as a
# captive portal does, once enabling has settled. While it lasts Mirvo sends at most a few
# requests a minute, its change feed among them, and its status says the server's answers
# cannot be read; once it stops, sync resumes by itself: a note written elsewhere meanwhile
# arrives and the status settles at idle.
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
# The passes that follow enabling end when the first exchange with the server is complete.
E2E_TIMEOUT=90 e2e_wait_for 'grep -q "^mirvo.cloudInitialConvergenceGateVersion=" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"' ||
    e2e_fail "the first exchange did not complete"

: >"$portal"
e2e_wait_until grep -q portal "$requests" || e2e_fail "no request met the portal"
e2e_wait_for_log "Sync status error The sync server sent an answer Mirvo doesn’t understand."
# A minute of the portal from the first request it met, by the proxy's clock, which also dates
# the requests: the feed backs off instead of asking again at once.
proxy_clock() { curl -sf "http://127.0.0.1:$proxy_port/_proxy/clock"; }
from=$(awk '$2 == "portal" { print $1; exit }' "$requests")
to=$(awk -v from="$from" 'BEGIN { printf "%.3f", from + 60 }')
E2E_TIMEOUT=120 e2e_wait_for "awk -v now=\"\$(proxy_clock)\" -v to=$to 'BEGIN { exit !(now >= to) }'" ||
    e2e_fail "the proxy's clock did not pass $to: $(proxy_clock)"
answered=$(awk -v from="$from" -v to="$to" '$2 == "portal" && $1 >= from && $1 < to' "$requests" | wc -l)
polls=$(awk -v from="$from" -v to="$to" '$2 == "portal" && $1 >= from && $1 < to && /feed=longpoll/' "$requests" | wc -l)
echo "requests that met the portal in a minute: $answered, of the change feed: $polls"
[ "$answered" -le 6 ] || e2e_fail "$answered requests met the portal in a minute, the last: $(grep portal "$requests" | tail -n 3)"
[ "$polls" -ge 2 ] || e2e_fail "the change feed met the portal $polls times in a minute"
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
