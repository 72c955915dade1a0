#!/usr/bin/env bash
# Dragging "Clicker" onto "Bullets" in one note's popover grid swaps the two: the preferences
# store the new order, and another note's popover shows Clicker first and Bullets third.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
        {id: "6B2D3F40-5C6E-4F70-9B8C-0D1E2F3A4B01", text: "one", color: "blue",
         frame: [[100, 300], [320, 400]], isOpen: true},
        {id: "6B2D3F40-5C6E-4F70-9B8C-0D1E2F3A4B02", text: "two", color: "yellow",
         frame: [[700, 300], [320, 400]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2
read -r first second <<<"$(e2e_note_windows | tr '\n' ' ')"
e2e_wait_for_window_at_rest "$first"

# The middle of a logged row of the open popover, in the popover's own coordinates.
row_centre()
{
    local line x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'context panel $E2E_PANEL row \"$1\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the popover logged no row \"$1\""
    line=$(e2e_launch_log | grep -F -- "context panel $E2E_PANEL row \"$1\" at " | tail -n 1)
    read -r x y width height <<<"${line##* at }"
    echo "$((x + width / 2)) $((y + height / 2))"
}
order() { jq -c '.insertButtonOrder[0:4]' "$(e2e_data_folder)/preferences.json" 2>/dev/null; }

e2e_open_note_panel "$first" 60 200
read -r from_x from_y <<<"$(row_centre Clicker)"
read -r to_x to_y <<<"$(row_centre Bullets)"
e2e_drag_by "$E2E_PANEL" "$from_x" "$from_y" $((to_x - from_x)) $((to_y - from_y))
e2e_wait_for '[ "$(order)" = "[\"clicker\",\"checklist\",\"bullets\",\"codeBlock\"]" ]' ||
    e2e_fail "the stored order begins $(order)"
e2e_close_open_panel

# Another note's popover: Clicker stands where Bullets stood, Bullets third.
e2e_open_note_panel "$second" 60 200
read -r clicker_x clicker_y <<<"$(row_centre Clicker)"
read -r bullets_x _ <<<"$(row_centre Bullets)"
read -r checklist_x _ <<<"$(row_centre Checklist)"
[ "$clicker_x" -lt "$checklist_x" ] && [ "$checklist_x" -lt "$bullets_x" ] ||
    e2e_fail "the other popover shows Clicker at $clicker_x, Checklist at $checklist_x, Bullets at $bullets_x"
[ "$clicker_y" -eq "$from_y" ] || e2e_fail "Clicker is not in the first row ($clicker_y, $from_y)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
