#!/usr/bin/env bash
# The Full Picture's own panel under openbox on a 1440 x 900 display. Alt+F with a note in front
# opens it centred along the bottom of the display, about 1058 x 661; Escape closes it. Opened
# again, a click on the note closes it. Dragged by its background 180 px to the left, it snaps
# flush left; closed and opened again it stands there, and preferences.json holds the place.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

note_id=5B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F50
preferences="$(e2e_data_folder)/preferences.json"
# The note stands above where the panel comes, so a click on it lands on the note.
jq -n --arg id "$note_id" '{formatVersion: 3, notes: [
        {id: $id, text: "in front", color: "yellow", frame: [[100, 650], [250, 200]],
         isOpen: true, lastViewedAt: 700000002}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: in front$')
e2e_wait_for_window_at_rest "$note"

overview_shown() { [ -n "$(e2e_windows_named '^Mirvo Full Picture$')" ]; }
open_full_picture() {
    e2e_give_keyboard "$note"
    e2e_toggle_full_picture alt+f
    overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
    e2e_wait_for_window_at_rest "$overview"
    e2e_wait_for_keyboard "$overview"
    read -r px py pw ph <<<"$(e2e_window_geometry "$overview")"
}
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }

open_full_picture
near "$pw" 1058 2 && near "$ph" 661 2 || e2e_fail "the panel is $pw x $ph, not about 1058 x 661"
# Centred; its bottom at the display's bottom, or below it where openbox lets it hang.
near $((px + pw / 2)) 720 2 || e2e_fail "the panel ($px, $py, $pw x $ph) is not centred"
[ $((py + ph)) -ge 898 ] || e2e_fail "the panel ($px, $py, $pw x $ph) does not reach the bottom"
e2e_press Escape
e2e_wait_for '! overview_shown' || e2e_fail "Escape did not close the Full Picture"

open_full_picture
read -r nx ny nw nh <<<"$(e2e_window_geometry "$note")"
xdotool mousemove $((nx + nw / 2)) $((ny + nh / 2)) click 1
e2e_wait_for '! overview_shown' || e2e_fail "a click on the note did not close the Full Picture"

open_full_picture
# The background around the card list carries the drag.
xdotool mousemove $((px + 24)) $((py + 24)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((px + 24 - 30 * step)) $((py + 24))
    sleep 0.05
done
xdotool mouseup 1
snapped_left() { read -r px py pw ph <<<"$(e2e_window_geometry "$overview")"; [ "$px" -eq 0 ]; }
e2e_wait_for snapped_left || e2e_fail "the dragged panel did not snap flush left: x $px"
# Within a point of the left edge: the window stands on whole pixels, the fan frame on tenths.
stored_left() {
    jq -e '.fanPanelOrigins | to_entries | length == 1 and (.[0].value[0] | fabs) < 1' "$preferences"
}
e2e_wait_for stored_left ||
    e2e_fail "preferences.json does not hold the place: $(jq -c .fanPanelOrigins "$preferences")"
e2e_press Escape
e2e_wait_for '! overview_shown' || e2e_fail "Escape did not close the dragged Full Picture"

open_full_picture
[ "$px" -eq 0 ] || e2e_fail "the Full Picture opened at x $px, not where it was left"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
