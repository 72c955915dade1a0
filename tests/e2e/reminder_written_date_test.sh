#!/usr/bin/env bash
# A reminder line with a weekday beside its written date ("Friday, 3 March 2028") is suggested
# for that date, not for the coming Friday, and the reminder added with Return twice is stored
# for it, also after a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

phrase="call Anna Friday, 3 March 2028 at 10am"
# Seconds since 2001 of 3 March 2028, 10:00.
expected=$(( $(date -d "2028-03-03 10:00" +%s) - 978307200 ))
stored_reminder() {
    jq -r --arg source "$phrase" '.notes[].reminders[]? | select(.inlineSourceText == $source)
        | .nextFireDate | floor' "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
xdotool type --delay 40 "$phrase"
e2e_wait_for_log "reminder suggestion shown with a time"
e2e_press Return
e2e_wait_for_log "reminder confirm bar opened"
e2e_press Return
e2e_wait_for_log "inline reminder added anchored"
e2e_wait_for '[ "$(stored_reminder)" = "$expected" ]' ||
    e2e_fail "no reminder on 3 March 2028 at 10:00: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(stored_reminder)" = "$expected" ] ||
    e2e_fail "after the relaunch: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
