#!/usr/bin/env bash
# Escape dismisses the suggestion of "call mom tomorrow at 5pm"; taking " at 5pm" off again
# with Backspace brings no suggestion back on that line, while the same shorter words typed on
# the next line are suggested.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

shown_since() { e2e_launch_log | tail -n "+$(($1 + 1))" | grep -c 'reminder suggestion shown' || true; }
log_lines() { e2e_launch_log | wc -l; }
note_text() { jq -r '.notes[0].text' "$(e2e_notes_file)" 2>/dev/null || true; }

e2e_start_with_new_note
xdotool type --delay 40 "call mom tomorrow at 5pm"
e2e_wait_for_log "reminder suggestion shown with a time"
e2e_press Escape
dismissed=$(log_lines)

# The line is read again a turn after each key, long before the note is saved.
xdotool key --clearmodifiers --delay 60 --repeat 7 BackSpace
e2e_wait_for '[ "$(note_text)" = "call mom tomorrow" ]' || e2e_fail "the text reads \"$(note_text)\""
[ "$(shown_since "$dismissed")" = 0 ] || e2e_fail "the dismissed line was suggested again in a shorter form"

e2e_press End Return
xdotool type --delay 40 "call mom tomorrow"
e2e_wait_for '[ "$(shown_since "$dismissed")" -gt 0 ]' ||
    e2e_fail "the words on the next line were not suggested"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
