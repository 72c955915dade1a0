#!/usr/bin/env bash
# A note holding an empty Budget table: Ctrl+Tab selects the table, Return edits its first cell,
# and "Pens", Tab, "2.5", Tab, "4", Tab, "=Cost*Qty", Return, Escape fill its first row; after
# SIGTERM notes.json holds that row. Done again on a fresh note with Ctrl+Z before the quit, the
# formula is taken back and the rest stays.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

seed()
{
    rm -f "$(e2e_notes_file)"
    MIRVO_E2E_TABLE_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
        "$EDITOR_TESTS" --gtest_filter='BudgetTableSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
        e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
}
first_row() { jq -c '[.notes[0].floatingTables[0].rows[0].cells[].rawValue]' "$(e2e_notes_file)"; }

# Starts on the seeded note, gives its text the keyboard below the table, selects the table
# with Ctrl+Tab and types the row.
fill_first_row()
{
    local focused
    e2e_start_on_seeded_note
    focused=$(e2e_launch_log_count "focused floating object")
    xdotool key ctrl+Tab
    e2e_wait_for_log_after "$focused" "focused floating object"
    xdotool key Return
    xdotool type --delay 40 "Pens"
    xdotool key Tab
    xdotool type --delay 40 "2.5"
    xdotool key Tab
    xdotool type --delay 40 "4"
    xdotool key Tab
    xdotool type --delay 40 "=Cost*Qty"
    xdotool key Return
    # Escape ends the editor Return opened below, and the table has the keyboard again.
    focused=$(e2e_launch_log_count "focused floating object")
    xdotool key Escape
    e2e_wait_for_log_after "$focused" "focused floating object"
}

seed
fill_first_row
# The keys are taken in turn; the row is stored once the last of them is.
e2e_wait_for '[ "$(first_row)" = "[\"Pens\",\"2.5\",\"4\",\"=Cost*Qty\"]" ]' ||
    e2e_fail "the typed row holds $(first_row)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(first_row)" = '["Pens","2.5","4","=Cost*Qty"]' ] || e2e_fail "the first row holds $(first_row)"

seed
fill_first_row
e2e_wait_for '[ "$(first_row)" = "[\"Pens\",\"2.5\",\"4\",\"=Cost*Qty\"]" ]' ||
    e2e_fail "the typed row holds $(first_row) on the fresh note"
xdotool key ctrl+z
e2e_wait_for '[ "$(first_row)" = "[\"Pens\",\"2.5\",\"4\",\"\"]" ]' ||
    e2e_fail "Ctrl+Z left the first row at $(first_row)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
[ "$(first_row)" = '["Pens","2.5","4",""]' ] || e2e_fail "after Ctrl+Z the first row holds $(first_row)"
echo "PASS"
