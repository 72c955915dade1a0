#!/usr/bin/env bash
# The note "Trip". The tray's "Mirvo Library": New Folder opens the new folder's name field;
# "Work" and Return name it (preferences.json). Trip's card dragged onto Work's row files the
# note there (notes.json). Recently Edited dragged above All Notes is kept first in the category
# order (Mirvo.ini). "Delete Folder…" in Work's menu, confirmed, removes the folder and keeps the
# note. Rows and menu rows are found where the library and the menu logged them. Under openbox,
# trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

trip=5B3C7D91-2E4F-4C6B-8D8F-3A5B7C9D1E01
jq -n --arg trip "$trip" '{formatVersion: 3, notes: [
        {id: $trip, title: "Trip", text: "Trip", color: "blue",
         frame: [[600, 300], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"
preferences="$(e2e_data_folder)/preferences.json"
settings="$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"

folder_names() { jq -r '[.folders[]?.name] | join(",")' "$preferences" 2>/dev/null; }
folder_id_named() { jq -r --arg name "$1" '.folders[]? | select(.name == $name) | .id | ascii_upcase' "$preferences" 2>/dev/null; }
trip_folders() { jq -r --arg trip "$trip" '.notes[] | select((.id | ascii_upcase) == $trip) | (.folderIDs // []) | map(ascii_upcase) | join(",")' "$(e2e_notes_file)" 2>/dev/null; }
# The ini file quotes a value holding commas.
category_order() { sed -n 's/^libraryCategoryOrderV1=//p' "$settings" 2>/dev/null | tr -d '"'; }

# drag_in_library FROM_X FROM_Y TO_X TO_Y: held, moved in small steps, released. The pauses only
# pace the pointer; what follows waits on the files.
drag_in_library()
{
    local step
    xdotool mousemove --window "$library" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$library" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.05
    done
    xdotool mousemove --window "$library" $(($3 + 1)) $(($4 + 1))
    sleep 0.05
    xdotool mousemove --window "$library" "$3" "$4" mouseup 1
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes"
e2e_open_library
library=$E2E_LIBRARY
logged_middle() { e2e_library_place_middle "$library" "$1"; }

# New Folder: the field opens with the new name selected; typing replaces it.
read -r x y _ <<<"$(logged_middle 'row "New Folder"')"
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_wait_for_log "library folder name field opened"
e2e_press ctrl+a
xdotool type --delay 40 "Work"
e2e_press Return
e2e_wait_for "[ \"\$(folder_names)\" = Work ]" || e2e_fail "the folders are '$(folder_names)'"
work=$(folder_id_named Work)

# New Folder showed the new folder: back in All Notes, Trip's card onto Work's row.
cards_logged=$(e2e_launch_log_count "library $library card $trip at ")
read -r x y _ <<<"$(logged_middle 'row "All Notes"')"
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_wait_for "[ \"\$(e2e_launch_log_count 'library $library card $trip at ')\" -gt $cards_logged ]" ||
    e2e_fail "All Notes shows no card of Trip again"
read -r from_x from_y _ <<<"$(logged_middle "card $trip")"
read -r to_x to_y _ <<<"$(logged_middle "folder $work")"
drag_in_library "$from_x" "$from_y" "$to_x" "$to_y"
e2e_wait_for "[ \"\$(trip_folders)\" = '$work' ]" || e2e_fail "Trip is filed in '$(trip_folders)'"

# Recently Edited onto the upper half of All Notes.
read -r from_x from_y _ <<<"$(logged_middle 'row "Recently Edited"')"
read -r to_x to_y height <<<"$(logged_middle 'row "All Notes"')"
drag_in_library "$from_x" "$from_y" "$to_x" $((to_y - height / 4))
e2e_wait_for "[[ \"\$(category_order)\" == recent,* ]]" || e2e_fail "the category order is '$(category_order)'"

# Delete Folder… in Work's menu, confirmed: Cancel is the default, Tab reaches Delete Folder.
read -r x y _ <<<"$(logged_middle "folder $work")"
e2e_open_popup xdotool mousemove --window "$library" "$x" "$y" click 3
before=$(e2e_visible_windows)
e2e_click_menu_row "$E2E_POPUP" "Delete Folder…"
alert=""
e2e_wait_for 'alert=$(e2e_new_question_window "$before" "Delete folder? — Mirvo"); [ -n "$alert" ]' ||
    e2e_fail "no question before deleting the folder"
e2e_give_keyboard "$alert"
e2e_press Tab space
e2e_wait_for "[ -z \"\$(folder_names)\" ]" || e2e_fail "the folders are still '$(folder_names)'"
e2e_wait_for "[ -z \"\$(trip_folders)\" ]" || e2e_fail "Trip is still filed in '$(trip_folders)'"
[ "$(e2e_note_count)" -eq 1 ] || e2e_fail "notes.json holds $(e2e_note_count) notes"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
