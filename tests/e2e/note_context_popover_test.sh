#!/usr/bin/env bash
# A right click in a note below its title band opens its context popover right of the note. Dragging the
# popover's empty area moves the note, and the popover comes along. "Glue to Desktop", then
# Escape: notes.json holds the note glued. Reopened, "Hold to Delete..." held and "Delete"
# confirmed: the note leaves notes.json and Recently Deleted lists it. Under openbox, where the
# panel takes the keyboard.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
id=6B2D3F40-5C6E-4F70-9B8C-0D1E2F3A4B5C
jq -n --arg id "$id" '{formatVersion: 3, notes: [
        {id: $id, text: "popover", color: "blue",
         frame: [[300, 300], [320, 400]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

e2e_open_note_panel "$note" 60 200
read -r note_x note_y note_w _ <<<"$(e2e_window_geometry "$note")"
read -r panel_x panel_y _ _ <<<"$(e2e_window_geometry "$E2E_PANEL")"
[ "$panel_x" -ge $((note_x + note_w)) ] || e2e_fail "the popover at x $panel_x is not right of the note ($note_x + $note_w)"

# The left margin beside the colour row: no control there, inside the rounded face.
# The popover moves under the pointer, so the pointer goes to screen points.
xdotool mousemove $((panel_x + 6)) $((panel_y + 70)) mousedown 1
for step in 8 16 24 32 40; do
    xdotool mousemove $((panel_x + 6 + step)) $((panel_y + 70 + step / 2))
    sleep 0.03
done
xdotool mouseup 1
e2e_wait_for "read -r x y _ _ <<<\"\$(e2e_window_geometry $note)\"; [ \$x -eq $((note_x + 40)) ] && [ \$y -eq $((note_y + 20)) ]" ||
    e2e_fail "the note is at $(e2e_window_geometry "$note"), not moved by (40, 20) from $note_x,$note_y"
e2e_wait_for "read -r x y _ _ <<<\"\$(e2e_window_geometry $E2E_PANEL)\"; [ \$x -eq $((panel_x + 40)) ] && [ \$y -eq $((panel_y + 20)) ]" ||
    e2e_fail "the popover is at $(e2e_window_geometry "$E2E_PANEL"), not moved with the note from $panel_x,$panel_y"

# The glue waits for the popover's close.
e2e_click_open_panel_button "Glue to Desktop"
e2e_close_open_panel
e2e_wait_for '[ "$(jq -r ".notes[0].isGluedToDesktop // false" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "Glue to Desktop did not store isGluedToDesktop"

# The hold's alert is the only question: the note goes to Recently Deleted, its popover with it.
e2e_open_note_panel "$note" 60 200
e2e_hold_panel_row "$E2E_PANEL" "Hold to Delete..."
e2e_confirm_hold_alert "$E2E_PANEL"
stored() { jq -r --arg id "$id" '[.notes[] | select(.id == $id)] | length' "$(e2e_notes_file)" 2>/dev/null; }
e2e_wait_for '[ "$(stored)" = 0 ]' || e2e_fail "the deleted note is still in notes.json"
deleted_index="$(e2e_data_folder)/RecentlyDeleted/index.json"
listed() {
    jq -r --arg id "$id" '[.entries[] | select((.id | ascii_upcase) == $id)] | length' "$deleted_index" 2>/dev/null
}
e2e_wait_for '[ "$(listed)" = 1 ]' || e2e_fail "Recently Deleted does not list the note: $(cat "$deleted_index" 2>&1)"
e2e_wait_for '[ -z "$(e2e_note_panel)" ] && [ -z "$(e2e_note_windows)" ]' ||
    e2e_fail "the note or its popover stayed on screen after the delete"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
