#!/usr/bin/env bash
# A mind map built in place: "Mind Map" from the note's popover grid, a click on its root idea,
# "Plan" typed over it and Return, Tab for a child, "Goals" and Return. Dragging "Goals" 60 px
# to the right stores the move; Ctrl+Z puts it back. After quitting and relaunching, notes.json
# holds "Goals" as the child of "Plan" where it was before the drag.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

map_field() { jq -r ".notes[0].floatingMindMaps[0].$1 // empty" "$(e2e_notes_file)"; }
idea_field() {
    jq -r --arg text "$1" ".notes[0].floatingMindMaps[0].nodes[] | select(.text == \$text) | .$2" \
        "$(e2e_notes_file)"
}
goals_under_plan() {
    [ -n "$(idea_field Plan id)" ] && [ "$(idea_field Goals parentID)" = "$(idea_field Plan id)" ]
}

e2e_start_with_new_note
# "Mind Map" is on the second page of the popover's insert grid.
e2e_open_note_panel "$note" 120 160
e2e_turn_insert_page "More insert options"
e2e_click_open_panel_button "Mind Map"
e2e_wait_for '[ -n "$(map_field id)" ]' || e2e_fail "no mind map saved after Mind Map"
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the panel stayed open"

# The text view starts at the window's corner; the root idea lies at the canvas's centre, below
# the 28-point title band, and every idea at its offset from there (zoom 1, no pan).
read -r left top width height <<<"$(map_field x) $(map_field y) $(map_field width) $(map_field height)"
centre_x=$(jq -n "$left + $width / 2 | floor")
centre_y=$(jq -n "$top + 28 + ($height - 28) / 2 | floor")
# A click that brings the note forward selects no idea, so the root is clicked again once the
# note holds the keyboard. Either way "Plan" replaces its text: typed over the selected root, or
# into the editor when the two clicks made a double click.
xdotool mousemove --window "$note" "$centre_x" "$centre_y" click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"
xdotool click 1
xdotool type --delay 80 "Plan"
e2e_press Return
e2e_wait_for '[ -n "$(idea_field Plan id)" ]' || e2e_fail "the root is not named Plan"
e2e_press Tab
xdotool type --delay 80 "Goals"
e2e_press Return
e2e_wait_for goals_under_plan || e2e_fail "no Goals below Plan: $(map_field nodes)"

goals_x=$(idea_field Goals x)
goals_y=$(idea_field Goals y)
e2e_drag_by "$note" "$(jq -n "$centre_x + $goals_x | floor")" "$(jq -n "$centre_y + $goals_y | floor")" 60 0
e2e_wait_for "[ \"\$(idea_field Goals x)\" = $(jq -n "$goals_x + 60") ]" ||
    e2e_fail "Goals did not move 60 to the right: x $(idea_field Goals x), was $goals_x"
e2e_press ctrl+z
e2e_wait_for "[ \"\$(idea_field Goals x)\" = $goals_x ]" ||
    e2e_fail "Ctrl+Z left Goals at x $(idea_field Goals x), was $goals_x"
e2e_wait_until_files_settle

for launch in first relaunch; do
    e2e_stop_mirvo TERM
    [ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "$launch: exit status $MIRVO_EXIT_STATUS"
    goals_under_plan || e2e_fail "$launch: Goals is not below Plan: $(map_field nodes)"
    [ "$(idea_field Goals x) $(idea_field Goals y)" = "$goals_x $goals_y" ] ||
        e2e_fail "$launch: Goals at $(idea_field Goals x) $(idea_field Goals y), was $goals_x $goals_y"
    [ "$launch" = first ] || break
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    e2e_wait_for_window_at_rest "$(e2e_wait_for_window '^Mirvo note: ')"
done
echo "PASS"
