#!/usr/bin/env bash
# Mirvo starts on a real X display and quits with status 0 on SIGTERM, recording a clean exit.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
[ -e "$(e2e_data_folder)/.instance.lock" ] || e2e_fail "no instance lock"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
grep -q "Mirvo.lastExitWasClean=true" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" ||
    e2e_fail "clean exit not recorded"
echo "PASS"
