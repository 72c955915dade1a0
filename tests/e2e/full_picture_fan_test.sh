#!/usr/bin/env bash
# The Full Picture's fan under openbox. "Alpha" and "Beta" are closed, "Gamma" is open in front.
# Alt+F shows the fan and, with the fan in front, hides it again. Shown again, Right steps to the
# next card; typing "buy milk" opens a quick jot on it and Return writes the line into exactly one
# note; Return then opens that note's window beside the fan, and Down closes the fan. Opened
# again, Delete on the centred card asks, Return on the question deletes it, and the keyboard is
# back with the fan, where typing jots again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

jq -n '{formatVersion: 3, notes: [
        {id: "0B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F51", text: "Alpha", color: "yellow",
         frame: [[80, 80], [250, 200]], isOpen: false, lastViewedAt: 700000000},
        {id: "0B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F52", text: "Beta", color: "blue",
         frame: [[380, 80], [250, 200]], isOpen: false, lastViewedAt: 700000001},
        {id: "0B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F53", text: "Gamma", color: "green",
         frame: [[680, 80], [250, 200]], isOpen: true, lastViewedAt: 700000002}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 1 open"
gamma=$(e2e_wait_for_window '^Mirvo note: Gamma$')
e2e_wait_for_window_at_rest "$gamma"

overview_shown() { [ -n "$(e2e_windows_named '^Mirvo Full Picture$')" ]; }
open_full_picture() {
    e2e_toggle_full_picture alt+f
    overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
    e2e_wait_for_window_at_rest "$overview"
    e2e_wait_for_keyboard "$overview"
}
# The stored notes whose text ends in the jot, one line each.
jotted_lines() { e2e_stored_notes | grep -E '^E2E-MARKS text=.*buy milk italic=' || true; }
jotted_notes() { jotted_lines | grep -c . || true; }

e2e_give_keyboard "$gamma"
open_full_picture
# The fan in front still hands Alt+F to the toggle: it closes, typing nothing.
e2e_toggle_full_picture alt+f
e2e_wait_for '! overview_shown' || e2e_fail "Alt+F did not close the Full Picture in front"
e2e_give_keyboard "$gamma"
open_full_picture
e2e_press Right
xdotool type --delay 40 "buy milk"
e2e_press Return
e2e_wait_for '[ "$(jotted_notes)" -eq 1 ]' ||
    e2e_fail "no single note ends in the jot: $(e2e_stored_notes | grep '^E2E-MARKS')"
jotted=$(jotted_lines | sed 's/^E2E-MARKS text=//; s/\\n.*//')

# The jot is on disk before its box has faded (0.2 s), and the fading box takes every key:
# Return is pressed again while no window has opened.
jotted_window_shown() { [ -n "$(e2e_windows_named "^Mirvo note: $jotted\$")" ]; }
for attempt in 1 2 3; do
    e2e_press Return
    E2E_TIMEOUT=2 e2e_wait_for jotted_window_shown && break
done
jotted_window_shown || e2e_fail "Return did not open the note \"$jotted\""
e2e_press Down
e2e_wait_for '! overview_shown' || e2e_fail "Down did not close the Full Picture"

open_full_picture
e2e_press Delete
# The question is an alert of its own, titled by the program.
question=$(e2e_wait_for_window '^Mirvo$') || e2e_fail "Delete asked nothing"
e2e_give_keyboard "$question"
e2e_press Return
e2e_wait_for_note_count 2 || e2e_fail "Return on the question left $(e2e_note_count) notes"
# The keyboard is the fan's again, without a click first: typing jots on the centred card.
e2e_wait_for_keyboard "$overview"
xdotool type --delay 40 "buy eggs"
e2e_press Return
e2e_wait_for 'e2e_stored_notes | grep -q "^E2E-MARKS text=.*buy eggs"' ||
    e2e_fail "typing after the question reached no quick jot"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
