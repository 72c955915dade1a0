#!/usr/bin/env bash
# Ctrl+V of an e-mail address in a note offers "Paste as Contact" at the caret; choosing it
# stores a contact card named after the address and leaves the text alone.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

e2e_start_with_new_note

xdotool type --delay 40 "Card "
# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf 'jane.doe@x.com' | xclip -selection clipboard 2>/dev/null
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = jane.doe@x.com ]" ||
    e2e_fail "the address is not on the clipboard"
# The first item of the menu at the caret is "Paste as Contact".
e2e_open_popup xdotool key --delay 80 ctrl+v
xdotool key --delay 120 Down Return

stored_cards() {
    jq -r '[.. | objects | .floatingContactCards? // empty | .[] | "\(.name) \(.value)"] | join(",")' \
        "$(e2e_notes_file)" 2>/dev/null
}
e2e_wait_for "[ \"\$(stored_cards)\" = 'Jane.doe jane.doe@x.com' ]" ||
    e2e_fail "no contact card stored: '$(stored_cards)'"
e2e_stored_note_is "E2E-NOTE text=Card  rich=Card  bold=" ||
    e2e_fail "the text changed: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
