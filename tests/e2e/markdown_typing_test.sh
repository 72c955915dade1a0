#!/usr/bin/env bash
# Markdown typed into a note becomes formatting as it is typed: "## " starts a level-2 heading
# that ends with its line, and a word between single stars turns italic. Both are saved.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_with_new_note

xdotool type --delay 40 "## Plan"
xdotool key --delay 40 Return
xdotool type --delay 40 "buy *milk* "
expected='E2E-MARKS text=Plan\nbuy milk  italic=9+4 links= headings=0+5:2'
e2e_wait_until e2e_stored_note_is "$expected" ||
    e2e_fail "the typed markdown was not saved as formatting: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_stored_note_is "$expected" || e2e_fail "after quit: $(e2e_stored_notes)"
echo "PASS"
