#!/usr/bin/env bash
# The resize corner's "Arrange Visible Notes" puts three notes in one row 28 points below the top
# of the screen and 28 from its left, 20 apart. "Save Current Layout…" names that arrangement in
# its alert; after a note is dragged away, the menu's item of that name brings it back.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
    {id: "1A2B3C4D-0000-4000-8000-000000000001", text: "one", color: "yellow",
     frame: [[100, 100], [300, 300]], isOpen: true, lastViewedAt: 700000003},
    {id: "1A2B3C4D-0000-4000-8000-000000000002", text: "two", color: "blue",
     frame: [[450, 150], [300, 300]], isOpen: true, lastViewedAt: 700000002},
    {id: "1A2B3C4D-0000-4000-8000-000000000003", text: "three", color: "green",
     frame: [[800, 200], [300, 300]], isOpen: true, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3
mapfile -t windows < <(e2e_note_windows)
for window in "${windows[@]}"; do e2e_wait_for_window_at_rest "$window"; done

# The x and y of every note window, left to right.
origins() { for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done | sort -n | paste -sd ','; }

e2e_corner_menu_row "${windows[0]}" "Arrange Visible Notes"
e2e_wait_for '[ "$(origins)" = "28 28,348 28,668 28" ]' || e2e_fail "arranged at $(origins)"
arranged=$(origins)

before=$(e2e_visible_windows)
e2e_corner_menu_row "${windows[0]}" "Save Current Layout…"
e2e_wait_for 'alert=$(e2e_windows_other_than "$before" | head -n 1); [ -n "$alert" ]' ||
    e2e_fail "no naming alert"
# The name field has the keyboard as the alert shows; Return is its default "Save".
e2e_wait_for_keyboard "$alert"
xdotool type --delay 20 "Desk"
e2e_press Return
e2e_wait_for '! e2e_visible_windows | grep -qx "$alert"' || e2e_fail "the alert stayed"

e2e_drag_by "${windows[1]}" 4 200 200 300
e2e_wait_for '[ "$(origins)" != "$arranged" ]' || e2e_fail "the note did not move"
e2e_corner_menu_row "${windows[0]}" "Desk"
e2e_wait_for '[ "$(origins)" = "$arranged" ]' || e2e_fail "the layout brought them to $(origins)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
