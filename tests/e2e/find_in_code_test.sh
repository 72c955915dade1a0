#!/usr/bin/env bash
# Ctrl+Shift+F in a note opens "Find in Code"; typing "x =" lists the floating block's line and
# Return opens the block's editor with "x =" selected.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "6A1E0F3C-2B4D-4E8F-9A7B-3C5D7E9F1A21", text: "Code",
        color: "yellow", frame: [[100, 100], [520, 400]], isOpen: true,
        floatingCodeBlocks: [{id: "6A1E0F3C-2B4D-4E8F-9A7B-3C5D7E9F1A22", language: "Python",
            code: "x = 1", x: 40, y: 80, width: 320, height: 200}]}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

xdotool mousemove --window "$note" 460 360 click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"
xdotool key --delay 80 ctrl+shift+f
panel=$(e2e_wait_for_window '^Find in Code$')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $panel ]" || e2e_fail "the panel did not take the keyboard"

xdotool type --delay 60 "x ="
xdotool key --delay 80 Return
e2e_wait_for_log "code search selected x = in block 1"
e2e_wait_for_window '^Python$' >/dev/null

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
