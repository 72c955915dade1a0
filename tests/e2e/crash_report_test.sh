#!/usr/bin/env bash
# A run killed by SIGSEGV is reported at the next launch, about 2 s in, with its breadcrumbs
# and its signal kept; a run ended by SIGTERM quits cleanly and the next launch asks nothing.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

state="$XDG_STATE_HOME/Mirvo"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_for 'test -s "$state/CrashBreadcrumbs/current.json"' ||
    e2e_fail "no breadcrumb session was opened"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_for 'test -s "$state/CrashBreadcrumbs/current.json"' || e2e_fail "no session"
e2e_stop_mirvo SEGV
[ "$MIRVO_EXIT_STATUS" -eq 139 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGSEGV"
[ "$(cut -d' ' -f1 "$state/last-fatal-signal.txt")" = 11 ] || e2e_fail "the signal was not noted"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
started=$(e2e_now_us)
e2e_wait_for_log "alert shown: Mirvo quit unexpectedly"
shown=$(( ($(e2e_now_us) - started) / 1000 ))
[ "$shown" -ge 1500 ] || e2e_fail "the report was offered after $shown ms, not about 2 s"
e2e_wait_for 'ls "$state/CrashDiagnostics/"*.json >/dev/null 2>&1' ||
    e2e_fail "the crash was not recorded"
grep -q 'Signal: 11' "$state"/CrashDiagnostics/*.json || e2e_fail "the record has no signal"
e2e_stop_mirvo TERM

e2e_start_mirvo
e2e_wait_for_log "window manager started"
sleep_until=$(( $(e2e_now_us) + 4000000 ))
while [ "$(e2e_now_us)" -lt "$sleep_until" ]; do
    ! e2e_launch_log_has "alert shown: Mirvo quit unexpectedly" ||
        e2e_fail "a clean quit was reported as a crash"
    sleep 0.05
done
e2e_stop_mirvo TERM
echo "PASS"
