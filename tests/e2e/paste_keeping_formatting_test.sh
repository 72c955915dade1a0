#!/usr/bin/env bash
# Ctrl+Shift+V in a note pastes another program's formatted text with its formatting: a bold
# word copied as HTML is stored bold.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

e2e_start_with_new_note

xdotool type --delay 40 "Note "
# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf '<b>Bold</b> plain' | xclip -selection clipboard -t text/html 2>/dev/null
e2e_wait_for "xclip -selection clipboard -t TARGETS -o | grep -qx text/html" ||
    e2e_fail "the other program's HTML is not on the clipboard"
xdotool key --delay 80 ctrl+shift+v
e2e_wait_until e2e_stored_note_is "E2E-NOTE text=Note Bold plain rich=Note Bold plain bold=5+4" ||
    e2e_fail "the paste did not keep the bold word: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
