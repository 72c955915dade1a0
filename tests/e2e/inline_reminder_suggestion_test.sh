#!/usr/bin/env bash
# A line typed as a reminder shows the suggestion ghost; Return opens the confirm bar beside the
# note and Return again adds the reminder anchored to the phrase, which gives way to its marker.
# Both are still stored after a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

phrase="water the plants tomorrow at 9am"
# Seconds since 2001 of 09:00 tomorrow, whole.
expected=$(( $(date -d "tomorrow 09:00" +%s) - 978307200 ))
stored_inline_reminder() {
    jq -r --arg source "$phrase" '.notes[].reminders[]? | select(.inlineSourceText == $source)
        | "\(.nextFireDate | floor) \(.anchor != null)"' "$(e2e_notes_file)" 2>/dev/null || true
}
anchor_positions() {
    jq -r '[.notes[].textReminderAnchorPositions[]?] | length' "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
xdotool type --delay 40 "$phrase"
e2e_wait_for_log "reminder suggestion shown with a time"
e2e_press Return
e2e_wait_for_log "reminder confirm bar opened"
e2e_press Return
e2e_wait_for_log "inline reminder added anchored"
e2e_wait_for '[ "$(stored_inline_reminder)" = "$expected true" ]' ||
    e2e_fail "no anchored reminder for the phrase at 9:00 tomorrow: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"
e2e_wait_for '[ "$(anchor_positions)" = 1 ]' ||
    e2e_fail "the phrase was not anchored: $(jq -c '.notes[] | {text, textReminderAnchorPositions}' "$(e2e_notes_file)")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(stored_inline_reminder)" = "$expected true" ] ||
    e2e_fail "after the relaunch: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"
text=$(jq -r '.notes[0].text' "$(e2e_notes_file)")
[[ "$text" == "🔔 Tomorrow · 9:00"*"AM · water the plants" ]] ||
    e2e_fail "the phrase did not give way to its marker: $text"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
