#!/usr/bin/env bash
# A note holding a table of fruit (Qty 3, 1, 2): Ctrl+Tab selects it, Return and Escape leave
# its first cell selected, Right goes to the quantity, "9" opens the editor after the 3, Return
# stores "39" and edits the cell below, Escape leaves that cell selected, Shift+Down and Ctrl+D
# fill its 1 downwards. The menu key opens the cell's menu, whose "Copy & Export" >
# "Export CSV…" saves a file through the save panel: its bytes are the table's. After SIGTERM
# notes.json holds 39, 1, 1.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

MIRVO_E2E_FRUIT_TABLE_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='FruitTableSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
quantities() { jq -c '[.notes[0].floatingTables[0].rows[].cells[1].rawValue]' "$(e2e_notes_file)"; }

# The table takes the keyboard from the text (Ctrl+Tab) and back from each cell editor (Escape).
press_for_table_keyboard()
{
    local focused
    focused=$(e2e_launch_log_count "focused floating object")
    xdotool key "$@"
    e2e_wait_for_log_after "$focused" "focused floating object"
}

e2e_start_on_seeded_note
press_for_table_keyboard ctrl+Tab
press_for_table_keyboard Return Escape
xdotool key Right 9 Return
e2e_wait_for '[ "$(quantities)" = "[\"39\",\"1\",\"2\"]" ]' || e2e_fail "after Return the quantities are $(quantities)"
press_for_table_keyboard Escape
xdotool key shift+Down ctrl+d
e2e_wait_for '[ "$(quantities)" = "[\"39\",\"1\",\"1\"]" ]' || e2e_fail "after Ctrl+D the quantities are $(quantities)"

# The menu of the focused cell, walked by keyboard: Row, Column, Format Number, Duplicate
# Table, Copy & Export; in it Copy Table, Copy as Markdown, Export CSV….
e2e_open_popup xdotool key Menu
e2e_open_popup xdotool key Down Down Down Down Down Right
xdotool key Down Down Return
e2e_wait_for_window '^Export CSV' >/dev/null
csv="$E2E_ROOT/fruit.csv"
xdotool key ctrl+a
xdotool type --delay 20 "$E2E_ROOT/fruit"
xdotool key Return
e2e_wait_for "[ -f '$csv' ]" || e2e_fail "no CSV file was written"
expected=$'Name,Qty\npear,39\napple,1\nfig,1'
[ "$(cat "$csv"; echo x)" = "${expected}x" ] || e2e_fail "the CSV file holds: $(od -c "$csv" | head)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(quantities)" = '["39","1","1"]' ] || e2e_fail "the quantities are $(quantities)"
echo "PASS"
