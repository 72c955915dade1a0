#!/usr/bin/env bash
# The folder "Work" of three notes and one note elsewhere. The tray's "Mirvo Library", Work's row:
# three cards stand. Ctrl+F and "budget": one card. A click on it and Return: that note's window
# opens. With the library in front, Ctrl+N makes no window: notes.json gains a note filed in
# Work, first in Work's kept order (preferences.json). Alt+F4 closes the library; opened again
# it shows every note (the search is empty) and Return opens nothing (nothing is selected).
# Cards and rows are found where the library logged them, by identifier. Under openbox, trayer
# the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

work=3E5F7A90-1B2C-4D3E-8F4A-5B6C7D8E9F00
budget=3E5F7A90-1B2C-4D3E-8F4A-5B6C7D8E9F01
trip=3E5F7A90-1B2C-4D3E-8F4A-5B6C7D8E9F02
groceries=3E5F7A90-1B2C-4D3E-8F4A-5B6C7D8E9F03
elsewhere=3E5F7A90-1B2C-4D3E-8F4A-5B6C7D8E9F04
seeded="$budget $trip $groceries $elsewhere"

preferences="$(e2e_data_folder)/preferences.json"
jq --arg work "$work" '.folders = [{id: $work, name: "Work", orderIndex: 0, createdAt: 0}]' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg work "$work" --arg a "$budget" --arg b "$trip" --arg c "$groceries" \
    --arg d "$elsewhere" '{formatVersion: 3, notes: [
        {id: $a, title: "Budget review", text: "Budget review", color: "blue",
         folderIDs: [$work], frame: [[200, 300], [320, 380]], isOpen: false},
        {id: $b, title: "Trip to Oslo", text: "Trip to Oslo", color: "yellow",
         folderIDs: [$work], frame: [[240, 320], [320, 380]], isOpen: false},
        {id: $c, title: "Groceries", text: "Groceries", color: "green",
         folderIDs: [$work], frame: [[280, 340], [320, 380]], isOpen: false},
        {id: $d, title: "Elsewhere", text: "Elsewhere", color: "pink",
         frame: [[320, 360], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"

# The notes made here: identifiers in capitals, one a line.
new_notes()
{
    jq -r '.notes[].id | ascii_upcase' "$(e2e_notes_file)" 2>/dev/null | grep -vxF -f <(tr ' ' '\n' <<<"$seeded") || true
}
note_folders() { jq -r --arg id "$1" '.notes[] | select((.id | ascii_upcase) == $id) | (.folderIDs // []) | map(ascii_upcase) | join(",")' "$(e2e_notes_file)" 2>/dev/null; }
first_in_work()
{
    jq -r --arg work "$work" '.folderNoteOrders // {} | to_entries[] |
        select((.key | ascii_upcase) == $work) | .value[0] // "" | ascii_upcase' "$preferences" 2>/dev/null
}
standing() { e2e_launch_log_count "library $library cards standing $1"; }
wait_for_standing()
{
    e2e_wait_for "[ \"\$(standing $1)\" -gt $2 ]" || e2e_fail "$3"
}
open_library_again()
{
    local shown icon
    shown=$(e2e_launch_log_count "library window shown")
    icon=$(e2e_wait_for_window '^Mirvo$')
    e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
    e2e_click_menu_row "$E2E_POPUP" "Mirvo Library"
    e2e_wait_for_log_after "$shown" "library window shown"
    e2e_wait_for 'E2E_LIBRARY=$(e2e_windows_named "^Mirvo Library$" | head -n 1); [ -n "$E2E_LIBRARY" ]' ||
        e2e_fail "no library window after opening it again"
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 4 notes"
e2e_open_library
library=$E2E_LIBRARY
wait_for_standing 4 0 "All Notes shows no four cards"

# Work's row in the sidebar.
count=$(standing 3)
read -r x y _ <<<"$(e2e_library_place_middle "$library" "folder $work")"
xdotool mousemove --window "$library" "$x" "$y" click 1
wait_for_standing 3 "$count" "Work shows no three cards"

# The search narrows Work to the one budget note.
count=$(standing 1)
e2e_press ctrl+f
xdotool type --delay 40 "budget"
wait_for_standing 1 "$count" "the search for budget leaves not one card"

# A click on the card selects it; Return opens its note.
read -r x y _ <<<"$(e2e_library_place_middle "$library" "card $budget")"
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_press Return
e2e_wait_for_note_windows 1 || e2e_fail "Return opened $(e2e_note_windows | wc -l) note windows"
e2e_wait_for "[ \"\$(e2e_note_window_titled 'Budget review')\" != '' ]" ||
    e2e_fail "the window opened is not Budget review's"
# The opened note takes the keyboard a moment later; Ctrl+N is meant for the library after that.
e2e_wait_for_keyboard "$(e2e_note_window_titled 'Budget review')"

# Ctrl+N with the library in front: a note in Work, first in its order, and no window.
e2e_give_keyboard "$library"
e2e_press ctrl+n
e2e_wait_for_note_count 5 || e2e_fail "notes.json holds $(e2e_note_count) notes after Ctrl+N"
made=$(new_notes)
[ "$(wc -l <<<"$made")" -eq 1 ] || e2e_fail "Ctrl+N made '$made'"
e2e_wait_for "[ \"\$(note_folders $made)\" = $work ]" || e2e_fail "the new note is filed in '$(note_folders "$made")'"
e2e_wait_for "[ \"\$(first_in_work)\" = $made ]" || e2e_fail "Work's order starts with '$(first_in_work)'"

# Closed and opened again: every note stands, and Return finds nothing selected to open.
e2e_give_keyboard "$library"
xdotool key alt+F4
e2e_wait_for "[ -z \"\$(e2e_windows_named '^Mirvo Library$')\" ]" || e2e_fail "Alt+F4 left the library open"
open_library_again
library=$E2E_LIBRARY
wait_for_standing 5 0 "the library opened again does not show all five notes"
e2e_give_keyboard "$library"
e2e_press Return
# Work's row after the key: once its four cards stand, the key has been dealt with.
count=$(standing 4)
read -r x y _ <<<"$(e2e_library_place_middle "$library" "folder $work")"
xdotool mousemove --window "$library" "$x" "$y" click 1
wait_for_standing 4 "$count" "Work shows no four cards"
[ "$(e2e_note_windows | wc -l)" -eq 1 ] || e2e_fail "Return opened a note in the library opened again"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
