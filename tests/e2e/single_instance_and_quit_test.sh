#!/usr/bin/env bash
# Mirvo starts on a real X display, a second copy leaves it alone, and SIGTERM ends it with
# status 0 and a recorded clean exit. The running copy loads Qt Network with the first hand-off,
# not at launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
[ -e "$(dirname "$(e2e_data_folder)")/zbr.Mirvo.instance.lock" ] || e2e_fail "no instance lock beside the data folder"

e2e_wait_until_files_settle
maps=/proc/$MIRVO_PID/maps
! grep -q libQt6Network "$maps" || e2e_fail "Qt Network loaded before any hand-off"
before=$(e2e_file_states)
second_status=0
timeout "$E2E_TIMEOUT" "$MIRVO_BINARY" --second-copy >"$E2E_ROOT/second.log" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || e2e_fail "second copy exited with $second_status"
grep -q "is already running; exiting" "$E2E_ROOT/second.log" || e2e_fail "second copy did not defer"
[ "$(e2e_file_states)" = "$before" ] || e2e_fail "second copy touched files"
e2e_wait_for_log "hand-off received: 1 arguments"
grep -q libmirvo_network "$maps" || e2e_fail "the hand-off was heard without the network module"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
grep -q "Mirvo.lastExitWasClean=true" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" ||
    e2e_fail "clean exit not recorded"
echo "PASS"
