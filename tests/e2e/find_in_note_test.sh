#!/usr/bin/env bash
# Ctrl+F finds in a note as a person uses it: the bar takes the keyboard, Return goes to the
# next match, Escape closes the bar leaving that match selected, and typing replaces it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

stored_text_is() { e2e_stored_notes | grep -q -- "^E2E-NOTE text=$1 rich="; }

e2e_start_with_new_note

xdotool type --delay 40 "One two one"
e2e_wait_until stored_text_is "One two one" || e2e_fail "the typed note was not saved: $(e2e_stored_notes)"

xdotool key --delay 80 ctrl+f
xdotool type --delay 40 "one"
xdotool key --delay 80 Return Escape
xdotool type --delay 40 "three"
e2e_wait_until stored_text_is "One two three" ||
    e2e_fail "the second match was not the one replaced: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
