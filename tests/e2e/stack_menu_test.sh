#!/usr/bin/env bash
# Two notes showing their titles are stacked. A right click on the front note's title opens the
# stack's menu; "Rename Stack…" asks for the name, "Trip" and Return give it. A second right
# click and "New Note" open a third note at the front note's frame, in the stack. After the
# quit stacks.json holds the stack named "Trip" with its three notes.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

id_one=5E6F7A8B-0000-4000-8000-000000000001
id_two=5E6F7A8B-0000-4000-8000-000000000002
mkdir -p "$(e2e_data_folder)"
jq -n --arg one "$id_one" --arg two "$id_two" '{formatVersion: 3, notes: [
    {id: $one, title: "one", text: "one", color: "yellow", frame: [[100, 100], [300, 300]],
     isOpen: true, lastViewedAt: 700000002},
    {id: $two, title: "two", text: "two", color: "blue", frame: [[500, 150], [300, 300]],
     isOpen: true, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
jq -n --arg one "$id_one" --arg two "$id_two" \
    '{hasShownWelcomeNote: true, notesWithVisibleTitles: [$one, $two]}' \
    >"$(e2e_data_folder)/preferences.json"
e2e_start_window_manager
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
one=$(e2e_note_window_titled one)
two=$(e2e_note_window_titled two)
[ -n "$one" ] && [ -n "$two" ] || e2e_fail "no windows titled one and two"
for window in "$one" "$two"; do e2e_wait_for_window_at_rest "$window"; done

same_left() { [ "$(e2e_window_geometry "$one" | cut -d' ' -f1)" = "$(e2e_window_geometry "$two" | cut -d' ' -f1)" ]; }
e2e_press ctrl+alt+s
e2e_wait_for same_left || e2e_fail "not stacked: $(e2e_window_geometry "$one"), $(e2e_window_geometry "$two")"
for window in "$one" "$two"; do e2e_wait_for_window_at_rest "$window"; done
stacks_file="$(e2e_data_folder)/stacks.json"

# The front note is the lower one; its title runs along its top.
front=$one
[ "$(e2e_window_geometry "$two" | cut -d' ' -f2)" -gt "$(e2e_window_geometry "$one" | cut -d' ' -f2)" ] && front=$two
front_frame=$(e2e_window_geometry "$front")
read -r _ _ width _ <<<"$front_frame"
# The pointer resting on the pile brings the stack's rail up too: the menu is the other new window.
new_menus() {
    local w
    for w in $(e2e_windows_other_than "$1"); do
        [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "Mirvo stack "* ]] || echo "$w"
    done
}
# The menu is the window that logs its rows: another window may come up meanwhile (a tooltip,
# the rename prompt going away), so it is taken from the log, not from the new windows.
stack_menu() {
    local before logged
    before=$(e2e_visible_windows)
    logged=$(e2e_launch_log_count 'row "New Note" at ')
    xdotool mousemove --window "$front" $((width / 2)) 12 click 3
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'row \"New Note\" at ')\" -gt $logged ]" ||
        e2e_fail "no stack menu after the right click on the front note's title"
    E2E_POPUP=$(e2e_launch_log | grep -oE 'menu [0-9]+ row "New Note" at ' | tail -n 1 | cut -d' ' -f2)
    e2e_wait_for 'new_menus "$before" | grep -qx "$E2E_POPUP"' ||
        e2e_fail "the stack menu $E2E_POPUP is not shown"
}
# The rename prompt's field takes the keyboard.
prompt_has_keyboard() {
    local focused
    focused=$(xdotool getwindowfocus)
    [ "$focused" != "$one" ] && [ "$focused" != "$two" ] && e2e_visible_windows | grep -qx "$focused" &&
        [[ "$(xdotool getwindowname "$focused" 2>/dev/null)" != "Mirvo stack rail"* ]]
}

stack_menu
e2e_click_menu_row "$E2E_POPUP" "Rename Stack…"
e2e_wait_for prompt_has_keyboard || e2e_fail "the rename prompt did not take the keyboard"
xdotool type --delay 20 Trip
e2e_press Return
named_trip() { jq -e '[.stacks[]? | select(.name == "Trip")] | length == 1' "$stacks_file" >/dev/null 2>&1; }
e2e_wait_for named_trip || e2e_fail "no stack named Trip in stacks.json: $(cat "$stacks_file" 2>/dev/null)"

stack_menu
e2e_click_menu_row "$E2E_POPUP" "New Note"
e2e_wait_for_note_windows 3 || e2e_fail "no third note opened: $(e2e_note_windows)"
# Found by its title, as the count above found it: a window just made may not carry the
# program's process id yet.
third=$(e2e_note_windows | grep -vxF -e "$one" -e "$two" | head -n 1)
[ -n "$third" ] || e2e_fail "the new note's window is not found"
e2e_wait_for_window_at_rest "$third"
read -r x y w h <<<"$(e2e_window_geometry "$third")"
read -r fx fy fw fh <<<"$front_frame"
[ "$x" -eq "$fx" ] && [ "$w" -eq "$fw" ] && [ "$h" -eq "$fh" ] ||
    e2e_fail "the new note at $x $y $w $h, not at the front note's frame $front_frame"

e2e_stop_mirvo TERM
jq -e '[.stacks[]? | select(.name == "Trip" and (.orderedNoteIDs | length) == 3)] | length == 1' "$stacks_file" >/dev/null ||
    e2e_fail "stacks.json does not hold Trip with three notes: $(cat "$stacks_file")"
echo "PASS"
