#!/usr/bin/env bash
# A one-off reminder fell due while Mirvo was closed: at the next launch, beside an open note,
# it goes off once the notes have painted: its closed note comes forward with the reminder's
# highlight, and the reminder is gone from notes.json, also after a relaunch. dunst serves the
# session bus, so the program finds a notification service.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_notification_service

# Dates count seconds from 2001-01-01 00:00 UTC; the reminder was due ten minutes ago.
due=$(($(date +%s) - 978307200 - 600))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson due "$due" '{formatVersion: 3, notes: [
    {id: "6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", title: "Call the bank", text: "Account 42",
     color: "yellow", frame: [[100, 100], [330, 480]], isOpen: false,
     reminders: [{id: "7A2B3C4D-5E6F-4B7C-9D8E-0F1A2B3C4D5E", nextFireDate: $due,
                  isEnabled: true, sound: "none", lastAudibleSound: "drop"}]},
    {id: "8B3C4D5E-6F7A-4C8D-AE9F-1A2B3C4D5E6F", text: "Open", color: "blue",
     frame: [[500, 100], [330, 480]], isOpen: true}]}' >"$(e2e_notes_file)"

export QT_LOGGING_RULES="com.mirvo.app.Startup.info=true"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
e2e_wait_for_log "launch windows painted"
e2e_wait_for_note_windows 2 || e2e_fail "the reminded note did not come forward"
[ -n "$(e2e_note_window_titled "Call the bank")" ] || e2e_fail "no window of the reminded note"
e2e_wait_for_log "reminder highlight: pulse whole note"

reminders() { jq -c '.notes[] | select(.title == "Call the bank") | .reminders // []' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(reminders)" = "[]" ]' || e2e_fail "the missed one-off reminder stayed: $(reminders)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

# It went off once: the next launch has nothing to fire.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_log "launch windows painted"
[ "$(reminders)" = "[]" ] || e2e_fail "the reminder came back: $(reminders)"
! e2e_launch_log_has "reminder highlight" || e2e_fail "the reminder went off again"
e2e_stop_mirvo TERM
echo "PASS"
