#!/usr/bin/env bash
# "Import…" of the table menu the popover's "Table" button opens, with a CSV file's path typed
# into the open panel, puts a table named after the file on the note; after SIGTERM notes.json
# holds its cells. After a fresh start a 202-line file brings the "Imported with limits" window
# and a table of 200 rows.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

printf 'Item,Qty\nPens,3\nPaper,10\nInk,1\n' >"$E2E_ROOT/Supplies.csv"
{
    echo 'Day,Steps'
    for i in $(seq 201); do echo "day $i,$((i * 10))"; done
} >"$E2E_ROOT/Steps.csv"

table() { jq -c --arg title "$1" "[.notes[].floatingTables // [] | .[] | select(.title == \$title) | $2]" "$(e2e_notes_file)" 2>/dev/null; }

# Gives the note some lines of text, right-clicks the first of them, chooses "Import…" of the
# table menu ("Table" is on the insert grid's last page, one turn back from the first) and types
# the path into the open panel's file name field.
import_file()
{
    xdotool type --delay 30 "Lists"
    xdotool key Return
    xdotool type --delay 30 "of things"
    e2e_open_note_panel "$note" 24 "$2"
    e2e_turn_insert_page "Previous insert options"
    e2e_open_popup e2e_click_open_panel_button Table
    e2e_click_menu_row "$E2E_POPUP" "Import…"
    local panel
    panel=$(e2e_wait_for_window '^Import Spreadsheet')
    # Keys typed before the panel has the keyboard would reach the note.
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $panel ]" || e2e_fail "the open panel did not take the keyboard"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    e2e_wait_for '[ -z "$(xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name "^Import Spreadsheet")" ]' ||
        e2e_fail "the open panel did not take the path"
}

e2e_start_with_new_note
import_file "$E2E_ROOT/Supplies.csv" 70
e2e_wait_for '[ -n "$(table Supplies .id)" ] && [ "$(table Supplies .id)" != "[]" ]' ||
    e2e_fail "no table stored after the import"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
titles=$(table Supplies '[.columns[].title]')
[ "$titles" = '[["Item","Qty"]]' ] || e2e_fail "the columns are $titles"
cells=$(table Supplies '[.rows[].cells | map(.rawValue)]')
[ "$cells" = '[[["Pens","3"],["Paper","10"],["Ink","1"]]]' ] || e2e_fail "the cells are $cells"

# A fresh start with a new note for the file that is too long (without its recovery copy, the
# notes file would come back from it).
rm -f "$(e2e_notes_file)" "$(e2e_data_folder)/notes.recovery.json"
e2e_start_with_new_note
import_file "$E2E_ROOT/Steps.csv" 70
alert=$(e2e_wait_for_window '^Imported with limits')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $alert ]" || e2e_fail "the alert did not take the keyboard"
xdotool key Return
e2e_wait_for '[ -n "$(table Steps .id)" ] && [ "$(table Steps .id)" != "[]" ]' ||
    e2e_fail "no table stored after the second import"
e2e_stop_mirvo TERM
rows=$(table Steps '.rows | length')
[ "$rows" = '[200]' ] || e2e_fail "the cut table has $rows rows"
last=$(table Steps '.rows[199].cells[0].rawValue')
[ "$last" = '["day 200"]' ] || e2e_fail "the last row is $last"
echo "PASS"
