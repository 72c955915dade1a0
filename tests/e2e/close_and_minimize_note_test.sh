#!/usr/bin/env bash
# Ctrl+W on a new note that holds nothing takes it away for good; a note with text minimised with
# Ctrl+M leaves the screen, stays saved, and comes back minimised at the next launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"

e2e_press ctrl+alt+n
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_for_note_count 1 2000 || e2e_fail "the new note was not saved"
e2e_press ctrl+w
e2e_wait_for_note_windows 0 || e2e_fail "Ctrl+W left the blank note on screen"
e2e_wait_for '[ "$(e2e_note_count)" -eq 0 ]' || e2e_fail "the blank note is still in notes.json"

# New Note is debounced; a second later it runs again.
sleep 1
e2e_press ctrl+alt+n
window=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $window ]" || e2e_fail "the new note is not key"
# A note from the New Note key starts in its title once presented: a click then gives its text
# the keyboard.
e2e_wait_for_new_notes_presented 2
e2e_focus_note_text "$window"
xdotool type --delay 20 "Keep me"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "Keep me" ]' ||
    e2e_fail "the typed text was not saved"
e2e_press ctrl+m
e2e_wait_for_note_windows 0 || e2e_fail "Ctrl+M left the note on screen"
xwininfo -id "$window" | grep -q "IsUnMapped" || e2e_fail "the minimised window is still mapped"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "Launch visibility restored: hidden 0, minimized 1, stacks 0, bubbles 0" ||
    e2e_fail "the minimised note was not restored as minimised"
e2e_wait_for_note_windows 0 || e2e_fail "the minimised note is on screen after the relaunch"
[ "$(jq -r '.notes[0].text' "$(e2e_notes_file)")" = "Keep me" ] || e2e_fail "the note lost its text"
e2e_stop_mirvo TERM
echo "PASS"
