#!/usr/bin/env bash
# A note holding a two-column table whose first column reads 3, 1, 2: a click on its first cell
# selects it, "9" opens the cell's editor after its text and Return stores "39", Escape leaves
# the next cell's editor, Shift+Down selects the second and third cells and Ctrl+D fills the
# second's "1" down. Then a drag on a second-column cell moves the table 80 px right. After
# SIGTERM notes.json holds 39, 1, 1 and an x 80 larger.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

rm -f "$(e2e_notes_file)"
MIRVO_E2E_TABLE_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='TableGesturesSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
table() { jq -c ".notes[0].floatingTables[0].$1" "$(e2e_notes_file)"; }
first_column() { jq -c '[.notes[0].floatingTables[0].rows[].cells[0].rawValue]' "$(e2e_notes_file)"; }
x0=$(table x)
y0=$(table y)

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
# Room for the table to move 80 px right within the text column.
xdotool windowsize "$note" 600 500
e2e_wait_for "[ \"\$(e2e_window_geometry $note | cut -d' ' -f3)\" = 600 ]" ||
    e2e_fail "the note did not take its new width"
e2e_wait_for_window_at_rest "$note"

# The text view starts at the window's corner. Under a header about 30 px high, the first row
# is about 30 px high; the columns share the 286 px right of the 14 px row gutter.
row_y=$(jq -n "$y0 + 45 | floor")
first_x=$(jq -n "$x0 + 14 + 70 | floor")
second_x=$(jq -n "$x0 + 14 + 143 + 70 | floor")
e2e_select_floating_object "$note" "$first_x" "$row_y"
# Typing into the selected cell appends to it; Return stores it, Escape leaves the cell
# selected, Shift+Down takes the one below too and Ctrl+D fills it down.
xdotool type --delay 60 "9"
xdotool key Return
e2e_wait_for '[ "$(first_column)" = "[\"39\",\"1\",\"2\"]" ]' ||
    e2e_fail "after Return the first column holds $(first_column)"
focused=$(e2e_launch_log_count "focused floating object")
xdotool key Escape
e2e_wait_for_log_after "$focused" "focused floating object"
xdotool key shift+Down
xdotool key ctrl+d
e2e_wait_for '[ "$(first_column)" = "[\"39\",\"1\",\"1\"]" ]' ||
    e2e_fail "the first column holds $(first_column)"

e2e_drag_by "$note" "$second_x" "$row_y" 80 0
e2e_wait_for "[ \"\$(table x)\" = \"$(jq -n "$x0 + 80")\" ]" ||
    e2e_fail "stored x $(table x) after the drag, was $x0"
[ "$(table y)" = "$y0" ] || e2e_fail "the drag moved y to $(table y)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(first_column)" = '["39","1","1"]' ] || e2e_fail "after quit the first column holds $(first_column)"
[ "$(table x)" = "$(jq -n "$x0 + 80")" ] || e2e_fail "after quit x is $(table x), was $x0"
echo "PASS"
