#!/usr/bin/env bash
# The note "Budget" in the folder "Work". The tray's "Mirvo Library", then Work in its sidebar:
# with the library in front, Ctrl+N makes the note in the library, not on the desktop. The log
# names the folder the request found shown; notes.json gains a note filed in Work, and
# preferences.json keeps it first in Work's order; no note window opens. Under openbox,
# trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

work=3E4F5A6B-7C8D-4E9F-8A1B-2C3D4E5F6071
budget=3E4F5A6B-7C8D-4E9F-8A1B-2C3D4E5F6001
preferences="$(e2e_data_folder)/preferences.json"
jq --arg work "$work" --arg budget "$budget" \
    '.folders = [{id: $work, name: "Work", orderIndex: 0, createdAt: 0}] |
     .folderNoteOrders = {($work): [$budget]}' "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg work "$work" --arg budget "$budget" '{formatVersion: 3, notes: [
        {id: $budget, title: "Budget", text: "Budget", color: "blue", folderIDs: [$work],
         frame: [[200, 300], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"

# The notes filed in Work, and Work's kept order, as upper-case identifiers.
filed_in_work()
{
    jq -r --arg work "$work" '[.notes[] | select((.folderIDs // []) | map(ascii_upcase) |
        index($work)) | .id | ascii_upcase] | sort | join(" ")' "$(e2e_notes_file)" 2>/dev/null
}
work_order()
{
    jq -r --arg work "$work" '.folderNoteOrders // {} | to_entries[] |
        select((.key | ascii_upcase) == $work) | .value | map(ascii_upcase) | join(" ")' \
        "$preferences" 2>/dev/null
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes"
e2e_open_library
library=$E2E_LIBRARY
read -r x y _ <<<"$(e2e_library_place_middle "$library" "folder $work")"
cards=$(e2e_launch_log_count "library $library card $budget at ")
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_wait_for "[ \"\$(e2e_launch_log_count 'library $library card $budget at ')\" -gt $cards ]" ||
    e2e_fail "Work shows no card of Budget"

e2e_give_keyboard "$library"
e2e_press ctrl+n
e2e_wait_for_log "library: create received, section=folder($work)"
e2e_wait_for_note_count 2 || e2e_fail "notes.json holds $(e2e_note_count) notes"
made=$(jq -r --arg budget "$budget" '.notes[] | .id | ascii_upcase | select(. != $budget)' \
    "$(e2e_notes_file)")
[ -n "$made" ] || e2e_fail "no new note in notes.json"
e2e_wait_for "[ \"\$(filed_in_work)\" = \"\$(printf '%s\n' $budget $made | sort | paste -sd' ')\" ]" ||
    e2e_fail "Work holds '$(filed_in_work)'"
e2e_wait_for "[ \"\$(work_order)\" = '$made $budget' ]" || e2e_fail "Work keeps the order '$(work_order)'"
[ -z "$(e2e_note_windows)" ] || e2e_fail "a note window opened"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
