#!/usr/bin/env bash
# A countdown copied into the clipboard under its private format comes back on Ctrl+V as a new
# countdown of the note, with an id of its own; the text beside it is not pasted.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

e2e_start_with_new_note

copied_id=6F9619FF-8B86-D011-B42D-00C04FC964FF
xdotool type --delay 40 "Timer "
# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf '{"id":"%s","x":40,"y":60,"title":"Launch"}' "$copied_id" |
    xclip -selection clipboard -t com.mirvo.floatingCountdown 2>/dev/null
e2e_wait_for "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qxF com.mirvo.floatingCountdown" ||
    e2e_fail "the countdown is not on the clipboard"
xdotool key --delay 80 ctrl+v

stored_countdowns() {
    jq -r '[.. | objects | .floatingCountdowns? // empty | .[] | "\(.id) \(.title)"] | join(",")' \
        "$(e2e_notes_file)" 2>/dev/null
}
e2e_wait_for "stored_countdowns | grep -q ' Launch$'" ||
    e2e_fail "no countdown stored: '$(stored_countdowns)'"
[ "$(stored_countdowns | grep -c ,)" -eq 0 ] || e2e_fail "more than one countdown: $(stored_countdowns)"
stored_countdowns | grep -q "^$copied_id " && e2e_fail "the copy kept the original's id"
e2e_stored_note_is "E2E-NOTE text=Timer  rich=Timer  bold=" ||
    e2e_fail "the text changed: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
