#!/usr/bin/env bash
# The popover's "Add to Folder" quick action files the note: a click on "Work" in its menu puts
# the note in that folder and leaves the menu open, showing it; a second click takes it out again.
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

e2e_open_note_panel "$note" 60 300
e2e_open_popup e2e_click_open_panel_button "Add to Folder"
e2e_click_menu_row "$E2E_POPUP" Work
e2e_wait_for '[ "$(folders_of_note)" = "$work" ]' || e2e_fail "the note is in '$(folders_of_note)'"
xdotool search --onlyvisible --pid "$MIRVO_PID" --name '' | grep -qx "$E2E_POPUP" ||
    e2e_fail "the folder menu closed after the click"
e2e_click_menu_row "$E2E_POPUP" Work
e2e_wait_for '[ -z "$(folders_of_note)" ]' || e2e_fail "the note is still in '$(folders_of_note)'"

e2e_stop_mirvo TERM
