#!/usr/bin/env bash
# The folder "Work" with three notes and one note outside it. The tray's "Mirvo Library" shows
# a placeholder first, then its content; Work's row shows its three cards. "Delete Folder…" in
# Work's menu, confirmed while Work is shown, turns the library to All Notes (the loose note's
# card again). Minimised, the library shows the placeholder; restored, its content. A search
# typed, the library closed (Alt+F4) and opened again from the tray: all four cards show.
# Cards are found where the library logged them, by note identifier. Under openbox, trayer the
# tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

work=2F1D6A40-7C3B-4E55-9A1E-6B0C2D3E4F50
ids=(4A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A01 4A1B2C3D-0002-4E5F-8A9B-0C1D2E3F4A02
    4A1B2C3D-0003-4E5F-8A9B-0C1D2E3F4A03)
loose=4A1B2C3D-0004-4E5F-8A9B-0C1D2E3F4A04
preferences="$(e2e_data_folder)/preferences.json"
jq --arg work "$work" '.folders = [{id: $work, name: "Work", orderIndex: 0, createdAt: 0}]' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg work "$work" --arg a "${ids[0]}" --arg b "${ids[1]}" --arg c "${ids[2]}" \
    --arg d "$loose" '{formatVersion: 3, notes: [
        {id: $a, title: "Budget", text: "Budget", color: "blue", folderIDs: [$work],
         frame: [[200, 300], [320, 380]], isOpen: false},
        {id: $b, title: "Groceries", text: "Groceries", color: "yellow", folderIDs: [$work],
         frame: [[240, 320], [320, 380]], isOpen: false},
        {id: $c, title: "Trip", text: "Trip", color: "green", folderIDs: [$work],
         frame: [[280, 340], [320, 380]], isOpen: false},
        {id: $d, title: "Loose", text: "Loose", color: "pink",
         frame: [[320, 360], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"

library=""
card_lines() { e2e_launch_log_count "library $library card $1 at "; }
folder_names() { jq -r '[.folders[]?.name] | join(",")' "$preferences" 2>/dev/null; }
# Opens the library from the tray; waits until All Notes logged all four cards.
open_library()
{
    local id placeholders shown
    placeholders=$(e2e_launch_log_count "library content placeholder shown")
    shown=$(e2e_launch_log_count "library content shown")
    e2e_open_library
    library=$E2E_LIBRARY
    [ "$(e2e_launch_log_count "library content placeholder shown")" -gt "$placeholders" ] ||
        e2e_fail "the library did not build its placeholder first"
    e2e_wait_for_log_after "$shown" "library content shown"
    for id in "${ids[@]}" "$loose"; do
        e2e_wait_for "[ \"\$(card_lines $id)\" -gt 0 ]" || e2e_fail "All Notes shows no card of $id"
    done
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 4 notes"
open_library

# Work's row: its three cards come in again (the grid lays them out anew).
declare -A before
for id in "${ids[@]}"; do before[$id]=$(card_lines "$id"); done
read -r x y _ <<<"$(e2e_library_place_middle "$library" "folder $work")"
xdotool mousemove --window "$library" "$x" "$y" click 1
for id in "${ids[@]}"; do
    e2e_wait_for "[ \"\$(card_lines $id)\" -gt ${before[$id]} ]" || e2e_fail "Work shows no card of $id"
done

# Work deleted from its own menu while it is shown: All Notes, with the loose note.
loose_lines=$(card_lines "$loose")
read -r x y _ <<<"$(e2e_library_place_middle "$library" "folder $work")"
e2e_open_popup xdotool mousemove --window "$library" "$x" "$y" click 3
before_windows=$(e2e_visible_windows)
e2e_click_menu_row "$E2E_POPUP" "Delete Folder…"
alert=""
e2e_wait_for 'alert=$(e2e_new_question_window "$before_windows" "Delete folder? — Mirvo"); [ -n "$alert" ]' ||
    e2e_fail "no question before deleting the folder"
e2e_give_keyboard "$alert"
e2e_press Tab space
e2e_wait_for "[ -z \"\$(folder_names)\" ]" || e2e_fail "the folders are still '$(folder_names)'"
e2e_wait_for "[ \"\$(card_lines $loose)\" -gt $loose_lines ]" ||
    e2e_fail "the library did not turn to All Notes"

# Minimised it is out of sight: the placeholder; restored, the content again.
placeholders=$(e2e_launch_log_count "library content placeholder shown")
shown=$(e2e_launch_log_count "library content shown")
xdotool windowminimize "$library"
e2e_wait_for "[ \"\$(e2e_launch_log_count 'library content placeholder shown')\" -gt $placeholders ]" ||
    e2e_fail "the minimised library kept its content"
xdotool windowactivate "$library"
e2e_wait_for "[ \"\$(e2e_launch_log_count 'library content shown')\" -gt $shown ]" ||
    e2e_fail "the restored library shows no content"
# The window manager may still be playing its restore.
e2e_wait_for_window_at_rest "$library"

# A search, then closed and opened again: nothing of the search is left.
e2e_give_keyboard "$library"
e2e_press ctrl+f
xdotool type --delay 60 budget
# The window manager's close, as the title bar's button asks for it.
e2e_give_keyboard "$library"
xdotool key alt+F4
e2e_wait_for "[ -z \"\$(e2e_windows_named '^Mirvo Library\$')\" ]" || e2e_fail "the library stayed open"
open_library

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
