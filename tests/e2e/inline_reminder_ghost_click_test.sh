#!/usr/bin/env bash
# A click a few pixels beside the suggestion ghost, not on it, still opens the confirm bar, and
# Return then adds the reminder.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

phrase="water the plants tomorrow at 9am"
reminders() { jq -r '[.notes[].reminders[]?] | length' "$(e2e_notes_file)" 2>/dev/null || true; }
# The ghost's label as it was last placed: x, y, width, height on the screen.
ghost_place() { e2e_launch_log | grep -o 'reminder suggestion ghost at .*' | tail -n 1 | cut -d' ' -f5-; }

e2e_start_with_new_note
note=$(e2e_wait_for_window '^Mirvo note: ')
xdotool type --delay 40 "$phrase"
e2e_wait_for_log "reminder suggestion shown with a time"
e2e_wait_for '[ -n "$(ghost_place)" ]' || e2e_fail "the ghost logged no place"
read -r x y width height <<<"$(ghost_place)"

# Four pixels right of the label, off it: the bar opens all the same.
xdotool mousemove $((x + width + 3)) $((y + height / 2)) click 1
e2e_wait_for_log "reminder confirm bar opened"
e2e_wait_for_keyboard "$note"
e2e_press Return
e2e_wait_for_log "inline reminder added anchored"
e2e_wait_for '[ "$(reminders)" = 1 ]' || e2e_fail "no reminder was stored: $(reminders)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
