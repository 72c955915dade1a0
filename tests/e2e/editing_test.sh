#!/usr/bin/env bash
# A note typed into and formatted with the keyboard keeps its text and its bold run through
# quit and relaunch: read back from the data folder through the program's own rich-text reader.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_with_new_note

xdotool type --delay 40 "Hello world"
xdotool key --delay 40 shift+Left shift+Left shift+Left shift+Left shift+Left ctrl+b
e2e_wait_until e2e_stored_note_is "E2E-NOTE text=Hello world rich=Hello world bold=6+5" ||
    e2e_fail "the typed note was not saved with its bold run: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_stored_note_is "E2E-NOTE text=Hello world rich=Hello world bold=6+5" ||
    e2e_fail "after quit: $(e2e_stored_notes)"

# The relaunched note shows the stored text: typing at its end keeps the bold run before it.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_focus_note_text "$note"
xdotool key ctrl+End
xdotool type --delay 40 "!"
e2e_wait_until e2e_stored_note_is "E2E-NOTE text=Hello world! rich=Hello world! bold=6+6" ||
    e2e_fail "the relaunched note lost its text or formatting: $(e2e_stored_notes)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
