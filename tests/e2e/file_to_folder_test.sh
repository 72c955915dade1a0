#!/usr/bin/env bash
# Insert > "File to Folder" in the note panel opens the folder picker under the text's caret; a
# click on "Work" files the note there, and Escape closes the picker and gives the keyboard back
# to the note's text.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

folders_of_note() { jq -r '.notes[0].folderIDs // [] | join(",")' "$(e2e_notes_file)"; }

# Folders live in the preferences, beside what e2e_setup put there; notes.json holds only notes.
work=6B1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4C
preferences="$(e2e_data_folder)/preferences.json"
jq --arg work "$work" '.folders = [{id: $work, name: "Work", orderIndex: 0, createdAt: 0}]' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n '{formatVersion: 3,
    notes: [{id: "5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B", text: "file me", color: "yellow",
             frame: [[300, 300], [320, 420]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
e2e_focus_note_text "$note"
xdotool key End

e2e_open_note_panel "$note" 60 300
e2e_open_popup e2e_click_open_panel_button Insert
before=$(e2e_visible_windows)
e2e_click_menu_row "$E2E_POPUP" "File to Folder"
e2e_wait_for 'picker=$(e2e_windows_other_than "$before" | head -n 1); [ -n "$picker" ]' ||
    e2e_fail "File to Folder opened no picker"
read -r note_x note_y _ _ <<<"$(e2e_window_geometry "$note")"
read -r picker_x picker_y _ picker_h <<<"$(e2e_window_geometry "$picker")"
# The caret of the first line is near the note's top left.
[ "$picker_y" -gt "$note_y" ] && [ "$picker_y" -lt $((note_y + 120)) ] ||
    e2e_fail "the picker at y $picker_y is not under the caret (note at $note_y)"

e2e_click_picker_row "$picker" Work
e2e_wait_for '[ "$(folders_of_note)" = "$work" ]' || e2e_fail "the note is in '$(folders_of_note)'"
xdotool key Escape
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "Escape left the keyboard elsewhere"
xdotool type --delay 40 "!"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "file me!" ]' ||
    e2e_fail "the caret is not back in the text"

e2e_stop_mirvo TERM
