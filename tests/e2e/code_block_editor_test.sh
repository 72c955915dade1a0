#!/usr/bin/env bash
# Typing in an open block viewer and a SIGTERM at once, the viewer still open: the typing is
# stored. A double-click on a note's floating Python code block opens the block editor; "if x:" and
# Return there start the new line with four spaces; closing the editor (Alt+F4 under openbox)
# stores the block, and after a relaunch notes.json still holds "if x:\n    ". In the code settings,
# Ctrl+F, Tab, Tab and Space turn Wrap Lines off, which is stored at once; Escape then asks
# before it discards and Return keeps editing.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D81", text: "Code",
        color: "yellow", frame: [[100, 100], [520, 400]], isOpen: true,
        floatingCodeBlocks: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D82", language: "Python",
            code: "", x: 40, y: 80, width: 320, height: 200}]}]}' >"$(e2e_notes_file)"
stored_code() { jq -r '.notes[0].floatingCodeBlocks[0].code' "$(e2e_notes_file)"; }
stored_is_typed() { [ "$(jq '.notes[0].floatingCodeBlocks[0].code == "if x:\n    "' "$(e2e_notes_file)")" = true ]; }

# A double-click on the block opens its viewer, which takes the keyboard.
open_viewer() {
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    note=$(e2e_wait_for_window '^Mirvo note: ')
    e2e_wait_for_window_at_rest "$note"
    xdotool mousemove --window "$note" 200 190 click --repeat 2 --delay 80 1
    editor=$(e2e_wait_for_window '^Python$')
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $editor ]" || e2e_fail "the viewer did not take the keyboard"
}

e2e_start_mirvo
open_viewer

xdotool type --delay 60 "if x:"
xdotool key Return
xdotool key alt+F4
e2e_wait_for '[ -z "$(e2e_windows_named "^Python$")" ]' || e2e_fail "the editor did not close"
e2e_wait_until stored_is_typed || e2e_fail "closing the editor stored '$(stored_code)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM
stored_is_typed || e2e_fail "after a relaunch notes.json holds '$(stored_code)'"

# Wrap Lines from the keyboard: stored at once; Cancel asks first and Return keeps the edit.
e2e_start_mirvo
open_viewer
stored_wraps() { jq -r '.notes[0].floatingCodeBlocks[0].wrapLines' "$(e2e_notes_file)"; }
xdotool key ctrl+f Tab Tab space
e2e_wait_for '[ "$(stored_wraps)" = false ]' || e2e_fail "Wrap Lines off stored '$(stored_wraps)'"
xdotool key Escape
alert=$(e2e_wait_for_window '^Discard changes')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $alert ]" || e2e_fail "the alert did not take the keyboard"
xdotool key Return
e2e_wait_for '[ -z "$(e2e_windows_named "^Discard changes")" ]' || e2e_fail "Return left the alert open"
[ -n "$(e2e_windows_named '^Python$')" ] || e2e_fail "Return discarded the edit"
e2e_stop_mirvo TERM
[ "$(stored_wraps)" = false ] || e2e_fail "after Keep Editing notes.json holds wrapLines '$(stored_wraps)'"

# The viewer is still open when the program is told to stop: what was typed is not lost.
e2e_start_mirvo
open_viewer
xdotool key ctrl+a
xdotool type --delay 30 "x = 1"
e2e_stop_mirvo TERM
[ "$(jq '.notes[0].floatingCodeBlocks[0].code == "x = 1"' "$(e2e_notes_file)")" = true ] ||
    e2e_fail "SIGTERM with the viewer open stored '$(stored_code)'"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM
[ "$(jq '.notes[0].floatingCodeBlocks[0].code == "x = 1"' "$(e2e_notes_file)")" = true ] ||
    e2e_fail "after a relaunch notes.json holds '$(stored_code)'"
echo "PASS"
