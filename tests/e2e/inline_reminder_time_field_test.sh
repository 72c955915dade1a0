#!/usr/bin/env bash
# The confirm bar's time field under a window manager: a click in it gives the bar the keyboard,
# the time typed there and Return set it and give the keyboard back to the note, and Return in
# the note adds the reminder at that time, tomorrow at 10:30 instead of the 9:00 typed.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

phrase="water the plants tomorrow at 9am"
# Seconds since 2001 of 10:30 tomorrow, whole.
expected=$(( $(date -d "tomorrow 10:30" +%s) - 978307200 ))
stored_fire_date() {
    jq -r --arg source "$phrase" '.notes[].reminders[]? | select(.inlineSourceText == $source)
        | .nextFireDate | floor' "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
xdotool type --delay 40 "$phrase"
e2e_wait_for_log "reminder suggestion shown with a time"
e2e_press Return
e2e_wait_for_log "reminder confirm bar opened"
line=""
e2e_wait_for "line=\$(e2e_launch_log | grep -F 'row \"time\" at ' | grep -F 'reminder confirm bar ' | tail -n 1); [ -n \"\$line\" ]" ||
    e2e_fail "the bar logged no time field"
bar=${line#*reminder confirm bar }
bar=${bar%% *}
read -r x y width height <<<"${line##* at }"
xdotool mousemove --window "$bar" $((x + width / 2)) $((y + height / 2)) click 1
e2e_wait_for_keyboard "$bar"
e2e_press ctrl+a
xdotool type --delay 40 "10:30"
e2e_press Return
e2e_wait_for_keyboard "$note"
e2e_press Return
e2e_wait_for_log "inline reminder added anchored"
e2e_wait_for '[ "$(stored_fire_date)" = "$expected" ]' ||
    e2e_fail "no reminder at 10:30 tomorrow: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"
# Typed into the note, the time would stand on the line after the phrase.
[ "$(jq -r '.notes[].text' "$(e2e_notes_file)" | tail -n 1)" != "10:30" ] ||
    e2e_fail "the time typed reached the note: $(jq -c '.notes[].text' "$(e2e_notes_file)")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
