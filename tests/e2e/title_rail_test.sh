#!/usr/bin/env bash
# Resting the pointer on a note's title brings the chip rail beside that note; its folder chip
# files the note into a new folder, and the rail goes once the pointer leaves for the desktop.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

note_a="0B7E3C52-6A41-4F0D-9C1E-2D3F4A5B6C7D"
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$note_a" '{formatVersion: 3, notes: [
        {id: $a, text: "Alpha", color: "yellow", frame: [[200, 300], [300, 400]], isOpen: true},
        {id: "1C8F4D63-7B52-4A1E-8D2F-3E4A5B6C7D8E", text: "Beta", color: "blue",
         frame: [[800, 300], [300, 400]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"

rail_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo title rail' 2>/dev/null || true; }
# How long the rail takes is measured by bench/title_rail_delay.sh.
# Note A's window: its top-left corner stands at x 200 (y 900 - 700 = 200 on the screen).
window_a=""
for window in $(e2e_note_windows); do
    [ "$(e2e_window_geometry "$window" | cut -d' ' -f1)" = 200 ] && window_a=$window
done
[ -n "$window_a" ] || e2e_fail "no note window at x 200"
xdotool mousemove 1400 880
sleep 0.3
[ -z "$(rail_windows)" ] || e2e_fail "a rail shows before any hover"

xdotool mousemove --window "$window_a" 150 16
e2e_wait_for '[ -n "$(rail_windows)" ]' || e2e_fail "no rail appeared beside note A"
# It slides in from beside the note for 0.2 s: read its frame at rest.
rail=$(rail_windows | head -n 1)
e2e_wait_for_window_at_rest "$rail"
read -r rail_x rail_y rail_w rail_h <<<"$(e2e_window_geometry "$rail")"
[ "$rail_w" -eq 46 ] && [ "$rail_h" -le 123 ] || e2e_fail "the rail is $rail_w x $rail_h"
[ $((rail_x + rail_w)) -le 203 ] || e2e_fail "the rail at x $rail_x is not left of note A"

# The folder chip is the middle of the column.
xdotool mousemove $((rail_x + 23)) $((rail_y + 61))
e2e_open_popup xdotool click 1
# The menu's first item asks for the new folder's name in a window of its own.
e2e_open_popup e2e_press Down Return
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $E2E_POPUP ]" || e2e_fail "the folder name window did not take the keyboard"
xdotool type --delay 30 "Trips"
e2e_press Return

preferences="$(e2e_data_folder)/preferences.json"
e2e_wait_for '[ "$(jq -r "[.folders[] | select(.name == \"Trips\")] | length" "$preferences")" = 1 ]' ||
    e2e_fail "no folder named Trips was made"
trips=$(jq -r '.folders[] | select(.name == "Trips") | .id' "$preferences")
e2e_wait_for "jq -e --arg id '$trips' '.notes[] | select(.id == \"$note_a\") | .folderIDs | index(\$id)' \"\$(e2e_notes_file)\"" ||
    e2e_fail "note A is not filed in Trips"

xdotool mousemove --window "$window_a" 150 16
e2e_wait_for '[ -n "$(rail_windows)" ]' || e2e_fail "no rail when the pointer came back to note A"
xdotool mousemove 1400 880
e2e_wait_for '[ -z "$(rail_windows)" ]' || e2e_fail "the rail stayed after the pointer left"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
