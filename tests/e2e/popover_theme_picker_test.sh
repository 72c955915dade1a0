#!/usr/bin/env bash
# The custom swatch of a note's popover opens the colour picker on its themes; choosing
# "Dracula" there gives the note that theme: notes.json stores color "dracula" and no custom
# colour. Under openbox, where the panel takes the keyboard.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
id=7C3E4F51-6D7F-4A81-9C2D-1E2F3A4B5C6D
jq -n --arg id "$id" '{formatVersion: 3, notes: [
        {id: $id, text: "themes", color: "yellow", customColorHex: "336699",
         frame: [[300, 300], [320, 400]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

e2e_open_note_panel "$note" 60 200
e2e_open_popup e2e_click_open_panel_button "Custom note color"
picker=$E2E_POPUP
# The list scrolls; the rows in view are logged once it settles. One wheel step a turn: with two,
# the second could move the list after the rows of the first were logged.
for _ in $(seq 12); do
    e2e_launch_log | grep -qF -- "picker $picker row \"Dracula\" at " && break
    logged=$(e2e_launch_log_count "picker $picker row ")
    read -r _ _ width height <<<"$(e2e_window_geometry "$picker")"
    xdotool mousemove --window "$picker" $((width / 2)) $((height / 2)) click 5
    e2e_wait_for_log_after "$logged" "picker $picker row "
done
e2e_click_picker_row "$picker" "Dracula"

stored() { jq -r --arg id "$id" '.notes[] | select(.id == $id) | "\(.color) \(.customColorHex // "none")"' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(stored)" = "dracula none" ]' || e2e_fail "notes.json holds \"$(stored)\", not the Dracula theme"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
