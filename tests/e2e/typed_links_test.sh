#!/usr/bin/env bash
# A web address typed into a note becomes a link once a space ends it, and the link reaches
# the stored rich text; the full stop after an address stays out of it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_with_new_note

xdotool type --delay 40 "see www.example.com now. https://a.io/b. "
expected="E2E-MARKS text=see www.example.com now. https://a.io/b.  italic= links=4+15>https://www.example.com,25+14>https://a.io/b headings="
e2e_wait_until e2e_stored_note_is "$expected" ||
    e2e_fail "the typed addresses were not stored as links: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
