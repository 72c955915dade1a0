#!/usr/bin/env bash
# "Note" in the popover's insert grid ▸ New Note makes a note and embeds it; the name typed on the new card,
# "Plan", becomes the new note's title, a click on the card opens that note, and after a
# relaunch notes.json still holds the note "Plan".
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
# Focus comes back to the note when the picker closes, as a desktop gives it back.
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "5B1D2C3E-4F5A-4B6C-8D7E-9F0A1B2C3D4E", text: "Host",
        color: "yellow", frame: [[100, 100], [700, 420]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window_at_rest "$note"
e2e_focus_note_text "$note"

embeds() { jq -c '[.notes[0].floatingNoteReferences // [] | .[] | {x, y, targetNoteID}]' "$(e2e_notes_file)" 2>/dev/null; }
embed_count() { jq '.notes[0].floatingNoteReferences // [] | length' "$(e2e_notes_file)" 2>/dev/null; }
target_title()
{
    local target
    target=$(jq -r '.notes[0].floatingNoteReferences[0].targetNoteID' "$(e2e_notes_file)" 2>/dev/null)
    jq -r --arg id "$target" '.notes[] | select(.id == $id) | .title // ""' "$(e2e_notes_file)" 2>/dev/null
}

# "Note" on the second page of the popover's insert grid opens the embed picker.
e2e_open_note_panel "$note" 120 300
e2e_turn_insert_page "More insert options"
e2e_open_popup e2e_click_open_panel_button Note
picker=$E2E_POPUP
# The "New Note" row lies under the search field.
xdotool mousemove --window "$picker" 80 70 click 1
e2e_wait_for '[ "$(embed_count)" = 1 ]' || e2e_fail "no embed stored: $(embeds)"

# The card asks for the new note's name.
xdotool type --delay 80 Plan
e2e_press Return
e2e_wait_for '[ "$(target_title)" = Plan ]' || e2e_fail "the new note is titled '$(target_title)'"

# A click on the card's body opens the note.
read -r ex ey <<<"$(jq -r '.notes[0].floatingNoteReferences[0] | "\(.x) \(.y)"' "$(e2e_notes_file)")"
xdotool mousemove --window "$note" "$(printf '%.0f' "$(jq -n "$ex + 24")")" \
    "$(printf '%.0f' "$(jq -n "$ey + 22")")" click 1
e2e_wait_for_window '^Mirvo note: Plan' >/dev/null || e2e_fail "the note Plan did not open"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_window '^Mirvo note: ' >/dev/null
[ "$(target_title)" = Plan ] || e2e_fail "after the relaunch the embedded note is titled '$(target_title)'"
jq -e '[.notes[] | select(.title == "Plan")] | length == 1' "$(e2e_notes_file)" >/dev/null ||
    e2e_fail "notes.json holds no single note Plan"
e2e_stop_mirvo TERM
echo "PASS"
