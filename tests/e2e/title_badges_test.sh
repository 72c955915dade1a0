#!/usr/bin/env bash
# A favourite note shows its star badge at the top right of its window; right-clicking the badge
# offers "Unfavorite Note" (not the note's panel), and choosing it stores the note as no longer a
# favourite.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_new_note_with_keyboard
xdotool type --delay 30 "Starred"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = Starred ]' ||
    e2e_fail "the typed text was not saved"
e2e_stop_mirvo TERM

notes=$(e2e_notes_file)
jq '.notes[0].isPinned = true' "$notes" >"$notes.new" && mv "$notes.new" "$notes"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')
width=$(e2e_window_geometry "$window" | cut -d" " -f3)
# The settings gear stands at the outer end of the cluster, 10 in from the right edge (a note that
# shows its title shows it without the pointer in the band); the 28-point star stands 2 points
# left of the 30 of the gear. The pointer resting on the title brings the title rail, which is
# no menu.
xdotool mousemove --window "$window" 150 16
e2e_open_popup xdotool mousemove --window "$window" $((width - 10 - 30 - 2 - 14)) 16 click 3
e2e_press Down Return
e2e_wait_for '[ "$(jq ".notes[0].isPinned" "$(e2e_notes_file)")" = false ]' ||
    e2e_fail "notes.json still holds the note as a favourite"
[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = Starred ] ||
    e2e_fail "the note's text changed to '$(jq -r ".notes[0].text" "$(e2e_notes_file)")'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
