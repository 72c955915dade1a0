#!/usr/bin/env bash
# The notes "Budget" and "Trip" and the folder "Work". The tray's "Mirvo Library": a click on
# one card and a Ctrl+click on the other select both; a right click on one opens the menu of
# both. "Add 2 Notes to Folder" ▸ "Work" files both in Work, Color ▸ Pink makes both pink (in
# notes.json), and "Delete 2 Notes…", confirmed with Return, moves both to Recently Deleted: its
# index.json lists them, notes.json holds none and All Notes shows its empty state. Cards are
# found where the library logged them, by note identifier; menu rows where each menu logged
# them, by title. Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

work=4E2A6C80-1D3F-4B5A-9C7E-2F4A6B8C0D10
budget=4E2A6C80-1D3F-4B5A-9C7E-2F4A6B8C0D01
trip=4E2A6C80-1D3F-4B5A-9C7E-2F4A6B8C0D02

preferences="$(e2e_data_folder)/preferences.json"
jq --arg work "$work" '.folders = [{id: $work, name: "Work", orderIndex: 0, createdAt: 0}]' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg budget "$budget" --arg trip "$trip" '{formatVersion: 3, notes: [
        {id: $budget, title: "Budget", text: "Budget", color: "yellow",
         frame: [[200, 300], [320, 380]], isOpen: false},
        {id: $trip, title: "Trip", text: "Trip", color: "blue",
         frame: [[600, 300], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"

# "ID folders color" of each stored note, in the order given, one a line; ids in capitals.
stored_notes()
{
    jq -r --arg budget "$budget" --arg trip "$trip" '[$budget, $trip][] as $id |
        .notes[] | select((.id | ascii_upcase) == $id) |
        "\($id) \((.folderIDs // []) | map(ascii_upcase) | join(",")) \(.color)"' \
        "$(e2e_notes_file)" 2>/dev/null
}
# filed_and_colored BUDGET_COLOR TRIP_COLOR: both notes in Work alone, of those colours.
filed_and_colored() { [ "$(stored_notes)" = "$budget $work $1"$'\n'"$trip $work $2" ]; }
deleted_index="$(e2e_data_folder)/RecentlyDeleted/index.json"
listed_deleted() { jq -r '[.entries[].id | ascii_upcase] | sort | join(" ")' "$deleted_index" 2>/dev/null; }

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes"
e2e_open_library
library=$E2E_LIBRARY
read -r budget_x budget_y _ <<<"$(e2e_library_place_middle "$library" "card $budget")"
read -r trip_x trip_y _ <<<"$(e2e_library_place_middle "$library" "card $trip")"

# Both selected: a click, then a Ctrl+click. The right click on Trip, already selected, keeps
# both; the menu it opens says so.
e2e_give_keyboard "$library"
xdotool mousemove --window "$library" "$budget_x" "$budget_y" click 1
xdotool mousemove --window "$library" "$trip_x" "$trip_y" keydown ctrl click 1 keyup ctrl

# note_actions_row TITLE [SUBMENU_ROW]: a right click on Trip's card opens the actions menu; a
# click on its row TITLE, and when a row of the submenu that opens is given, a click on that.
note_actions_row()
{
    local menu
    e2e_open_popup xdotool mousemove --window "$library" "$trip_x" "$trip_y" click 3
    menu=$E2E_POPUP
    if [ -z "${2:-}" ]; then
        e2e_click_menu_row "$menu" "$1"
        return
    fi
    e2e_open_popup e2e_click_menu_row "$menu" "$1"
    e2e_click_menu_row "$E2E_POPUP" "$2"
}

note_actions_row "Add 2 Notes to Folder" Work
e2e_wait_for 'filed_and_colored yellow blue' || e2e_fail "after Work the notes stand as: $(stored_notes)"

note_actions_row Color Pink
e2e_wait_for 'filed_and_colored pink pink' || e2e_fail "after Pink the notes stand as: $(stored_notes)"

emptied=$(e2e_launch_log_count "library empty state shown: No notes yet.")
before=$(e2e_visible_windows)
note_actions_row "Delete 2 Notes…"
alert=""
e2e_wait_for 'alert=$(e2e_new_question_window "$before"); [ -n "$alert" ]' ||
    e2e_fail "no question before deleting the two notes"
e2e_give_keyboard "$alert"
e2e_press Return
e2e_wait_for "[ \"\$(listed_deleted)\" = '$budget $trip' ]" ||
    e2e_fail "Recently Deleted lists: $(listed_deleted)"
e2e_wait_for '[ "$(e2e_note_count)" = 0 ]' || e2e_fail "notes.json still holds: $(stored_notes)"
e2e_wait_for_log_after "$emptied" "library empty state shown: No notes yet."

e2e_launch_log | grep -F "library $library " | grep -qF -e Budget -e Trip &&
    e2e_fail "the library logged a note's title"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
